/*
 * Tests the decoding of difficulty bands and the choice of a level's difficulty item. Band values
 * are stored scrambled with a number m, so the tests encode known values and expect them back
 * under the same m. The text helpers that split and parse the colour lists are also tested alone,
 * since the band decoder has to skip the parts they cannot parse.
 */
#include "board/level_data/level_difficulty_config.h"

#include <gtest/gtest.h>

#include <string>

#include "board/level_data/integer_encryptor.h"
#include "platform/log/log.h"

namespace Runtime::Config {
namespace {

using Encryption::IntegerEncryptor;

// Encodes each code separately and joins the results with commas, so {5, 0, 7} gives three
// scrambled numbers in that order. The comma is left out only while the text is still empty.
std::string Scrambled(std::initializer_list<int32_t> codes, int32_t m) {
  std::string text;
  for (int32_t code : codes) text += (text.empty() ? "" : ",") + std::to_string(IntegerEncryptor::Encode(code, m));
  return text;
}

TEST(ProgressColorCodeData, DescramblesColourCodesInTextOrder) {
  constexpr int32_t m = 4;
  ProgressColorCodeData one{.lppValue = IntegerEncryptor::Encode(40, m), .ccsValue = Scrambled({3}, m)};
  EXPECT_EQ(one.GetDecryptedColorCodes(m), std::vector<int32_t>({3}));
  EXPECT_EQ(one.GetDecryptedLPPValue(m), 40);

  ProgressColorCodeData three{.lppValue = 0, .ccsValue = Scrambled({5, 0, 7}, m)};
  EXPECT_EQ(three.GetDecryptedColorCodes(m), std::vector<int32_t>({5, 0, 7}));
}

TEST(ProgressColorCodeData, DefaultsToFiveLiveColours) {
  EXPECT_EQ(ProgressColorCodeData{}.maxColor, 5);
}

TEST(ProgressColorCodeData, SkipsPartsThatAreNotIntegersWithAWarning) {
  constexpr int32_t m = 2;
  const std::string a = std::to_string(IntegerEncryptor::Encode(1, m));
  const std::string b = std::to_string(IntegerEncryptor::Encode(2, m));
  // The text splits into five parts: a, an empty one, b, "x" and an empty one after the last
  // comma. Two decode to 1 and 2; the other three each log a warning.
  ProgressColorCodeData band{.lppValue = 0, .ccsValue = a + ",," + b + ",x,"};
  plat::LogCapture log;
  EXPECT_EQ(band.GetDecryptedColorCodes(m), std::vector<int32_t>({1, 2}));
  EXPECT_EQ(log.Count("is not an integer"), 3u);
}

TEST(ProgressGroupCountData, DescramblesThresholdAndRunBound) {
  constexpr int32_t m = 11;
  ProgressGroupCountData band{.lppValue = IntegerEncryptor::Encode(30, m), .gcValue = IntegerEncryptor::Encode(3, m)};
  EXPECT_EQ(band.GetDecryptedLPPValue(m), 30);
  EXPECT_EQ(band.GetDecryptedGCValue(m), 3);
  // The neighbouring m must not give 3 again, which shows that m really takes part in decoding.
  EXPECT_NE(band.GetDecryptedGCValue(m + 1), 3);
}

// A text with n commas gives n + 1 parts: "1,,2," has three commas and four parts, and an empty
// text still gives one.
TEST(ColorCodeText, SplitsAtEveryCommaKeepingEmptyParts) {
  EXPECT_EQ(SplitColorCodes("1"), std::vector<std::string_view>({"1"}));
  EXPECT_EQ(SplitColorCodes("1,2,3"), std::vector<std::string_view>({"1", "2", "3"}));
  EXPECT_EQ(SplitColorCodes(""), std::vector<std::string_view>({""}));
  EXPECT_EQ(SplitColorCodes("1,,2,"), std::vector<std::string_view>({"1", "", "2", ""}));
}

TEST(ColorCodeText, ParsesDecimalInt32Only) {
  struct Case {
    std::string_view text;
    std::optional<int32_t> value;
  };
  // The lowest int32 is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
  // Surrounding spaces and a single sign are accepted.
  const Case cases[] = {
      {"0", 0},          {"-17", -17},       {"+17", 17},           {" 42 ", 42},
      {"2147483647", 2147483647},            {"-2147483648", -2147483647 - 1},
      {"2147483648", {}}, {"", {}},          {" ", {}},             {"1.5", {}},
      {"0x10", {}},      {"12a", {}},        {"+-1", {}},           {"+", {}},
      {"-", {}},         {"1 2", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseColorCode(c.text), c.value) << '"' << c.text << '"';
}

TEST(LevelDifficultyConfig, PlaysTheListAgainPastItsEnd) {
  LevelDifficultyConfig config;
  EXPECT_EQ(config.ItemFor(1), nullptr);
  for (int32_t i = 1; i <= 3; ++i) config.items.push_back({.levelIndex = i, .pccData = {}, .pgcData = {}});
  EXPECT_EQ(config.ItemFor(1)->levelIndex, 1);
  EXPECT_EQ(config.ItemFor(3)->levelIndex, 3);
  EXPECT_EQ(config.ItemFor(4)->levelIndex, 1);
  // With three items, level 8 takes index (8 - 1) % 3 = 1, the item with levelIndex 2. Level 0
  // falls back to the first item, and an empty list gives null.
  EXPECT_EQ(config.ItemFor(8)->levelIndex, 2);
  EXPECT_EQ(config.ItemFor(0)->levelIndex, 1);
  EXPECT_EQ(config.ItemFor(std::numeric_limits<int32_t>::max())->levelIndex,
            static_cast<int32_t>((std::numeric_limits<int32_t>::max() - 1) % 3) + 1);
}

}  // namespace
}  // namespace Runtime::Config
