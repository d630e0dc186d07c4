/*
 * Checks how a level number counted from 1 finds its record and how a loaded table becomes the
 * shared instance. WrappedLevelIndex does the arithmetic, LevelFor applies it to the table's
 * records, and Instance follows the table the asset database loaded last.
 */
#include "board/level_data/level_container.h"

#include <gtest/gtest.h>

#include "board/level_data/level_number.h"
#include "platform/assets/asset_database.h"

namespace Qorv::Tazzle {
namespace {

TEST(LevelNumber, PlaysTheTableAgainPastItsEnd) {
  struct Case {
    int32_t level;
    size_t count;
    std::optional<size_t> index;
  };
  // The index is (level - 1) modulo the count: level 25 of 12 gives 24 % 12 = 0, and the largest
  // int32 with 10 levels gives 6. Levels below 1 play the first record, and an empty table has no
  // index.
  const Case cases[] = {
      {1, 12, 0},  {12, 12, 11}, {13, 12, 0}, {25, 12, 0}, {24, 12, 11}, {7, 1, 0},
      {0, 12, 0},  {-5, 12, 0},  {1, 0, {}},  {std::numeric_limits<int32_t>::max(), 10, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WrappedLevelIndex(c.level, c.count), c.index) << "level " << c.level << " of " << c.count;
  }
}

TEST(LevelContainer, LevelForReadsTheWrappedRecord) {
  LevelContainer table;
  EXPECT_EQ(table.LevelFor(1), nullptr);
  table.levels.resize(2);
  table.levels[1].indexMap = 7;
  EXPECT_EQ(table.LevelFor(2), &table.levels[1]);
  EXPECT_EQ(table.LevelFor(3), &table.levels[0]);
  EXPECT_EQ(table.LevelFor(4)->indexMap, 7);
}

TEST(LevelContainer, RegistersItselfWhenLoaded) {
  plat::AssetDatabase::Clear();
  EXPECT_EQ(LevelContainer::Instance(), nullptr);
  auto first = plat::AssetDatabase::Create<LevelContainer>("LevelContainer");
  EXPECT_EQ(LevelContainer::Instance(), first);
  auto second = std::make_shared<LevelContainer>();
  plat::AssetDatabase::Load("LevelContainer", second);
  EXPECT_EQ(LevelContainer::Instance(), second);
  first.reset();
  second.reset();
  plat::AssetDatabase::Clear();
  EXPECT_EQ(LevelContainer::Instance(), nullptr);
}

}  // namespace
}  // namespace Qorv::Tazzle
