// What the shipped levels promise: every feature of the board in use, boxes
// that lie where a player can see and reach them, difficulty that rises, and
// a stored table that matches its templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "board/level_data/layout_bake.h"
#include "board/level_data/level_config_list.h"
#include "board/level_data/level_data_files.h"
#include "scratch_data_folder.h"

namespace Qorv::Tazzle {
namespace {

using plat::Vec3;
using testing::ShippedDataFolder;

// Tunnel template: a 2 x 3 body centred on its origin, open towards local +z;
// the exit ray starts at the opening and reaches 1.5 units on.
constexpr float kTunnelHalfWidth = 1.0f, kTunnelHalfLength = 1.5f, kExitReach = 1.5f;

struct Rect {
  float x0, x1, z0, z1;
  // Strict comparisons mean that edges which just touch do not overlap. A gap widens the test: x
  // ranges 0..1 and 1.1..2 are apart with gap 0 but count as overlapping with 0.2, provided the z
  // ranges come as close.
  bool Overlaps(const Rect& o, float gap = 0) const {
    return x0 < o.x1 + gap && o.x0 < x1 + gap && z0 < o.z1 + gap && o.z0 < z1 + gap;
  }
  bool Contains(float x, float z) const { return x >= x0 && x <= x1 && z >= z0 && z <= z1; }
};

// True for 90 and 270, since 270 leaves 90 after the division by 180, and false for 0 and 180.
// Rounding first lets a yaw such as 89.9999 count. The yaw must not be negative, because fmod
// keeps the sign.
bool QuarterTurned(float yaw) { return std::fmod(std::round(yaw), 180.0f) == 90.0f; }

// The box's footprint on the board (the templates' bodies).
Rect BoardRect(const BoxInfo& box) {
  const BoxFootprint body = Footprint(box.typeBox);
  float hx = body.width * 0.5f * box.scale.x, hz = body.depth * 0.5f * box.scale.z;
  // A quarter turn swaps the two half sizes, which keeps the rectangle aligned with the axes. A
  // yaw that is no quarter turn leaves them as they are.
  if (QuarterTurned(box.rotation.y)) std::swap(hx, hz);
  return {box.pos.x - hx, box.pos.x + hx, box.pos.z - hz, box.pos.z + hz};
}

Vec3 Forward(float yawDegrees) {
  const float a = yawDegrees * plat::kDeg2Rad;
  return {std::sin(a), 0, std::cos(a)};
}

Rect ObstacleFootprint(const ObstacleInfo& obstacle) {
  // A chain spans from one unit left of its start to one unit right of its end and is two units
  // deep. The offsets are added to the obstacle's position and its rotation is not used, so the
  // start must lie at the smaller x.
  if (const ChainTunnelData* chain = obstacle.ChainData()) {
    return {obstacle.pos.x + chain->startPos.x - 1, obstacle.pos.x + chain->endPos.x + 1, obstacle.pos.z - 1,
            obstacle.pos.z + 1};
  }
  const Vec3 f = Forward(obstacle.rotation.y);
  // Each half size mixes width and length by how far the tunnel faces along each axis: yaw 0 gives
  // hx 1 and hz 1.5, yaw 90 gives hx 1.5 and hz 1.
  const float hx = std::fabs(f.z) * kTunnelHalfWidth + std::fabs(f.x) * kTunnelHalfLength;
  const float hz = std::fabs(f.x) * kTunnelHalfWidth + std::fabs(f.z) * kTunnelHalfLength;
  return {obstacle.pos.x - hx, obstacle.pos.x + hx, obstacle.pos.z - hz, obstacle.pos.z + hz};
}

// Walks the centre line of the exit ray in 101 samples and stops at the first that lies in the
// box's footprint. A tunnel at the origin with yaw 0 and scale 1 is probed from z = 1.5 to z = 3,
// every 0.015 units.
bool ExitBlockedBy(const ObstacleInfo& tunnel, const BoxInfo& box) {
  const Vec3 f = Forward(tunnel.rotation.y);
  const Vec3 mouth = tunnel.pos + f * kTunnelHalfLength;
  const Rect r = BoardRect(box);
  for (int i = 0; i <= 100; ++i) {
    const Vec3 p = mouth + f * (kExitReach * tunnel.scale.x * static_cast<float>(i) / 100.0f);
    if (r.Contains(p.x, p.z)) return true;
  }
  return false;
}

std::vector<BoxInfo> BoardBoxes(const BoxLayer& layer) {
  std::vector<BoxInfo> boxes;
  for (const auto& box : layer.boxes) {
    if (box.StandsOnBoard()) boxes.push_back(box);
  }
  return boxes;
}

// Counts boxes held off the board too, since their cups have to be dealt as well.
int32_t Cups(const LevelInfo& level) {
  int32_t cups = 0;
  for (const auto& layer : level.boxLayers) {
    for (const auto& box : layer.boxes) cups += CupPlaces(box.typeBox);
  }
  return cups;
}

// A colour gets an entry as soon as a box has it, so the map's size is also the number of colours.
std::map<int32_t, int32_t> CupsByColour(const std::vector<BoxLayer>& layers) {
  std::map<int32_t, int32_t> cups;
  for (const auto& layer : layers) {
    for (const auto& box : layer.boxes) cups[box.colorBox] += CupPlaces(box.typeBox);
  }
  return cups;
}

class ShippedLevels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::vector<DataError> errors;
    // Loaded once for the whole suite and shared, so a test that changes the table works on its
    // own copy.
    data_ = new LevelDataSet(ReadLevelDataFiles(ShippedDataFolder(), errors));
    // The message is built only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(errors.empty()) << errors.front().ToString();
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }
  const std::vector<LevelInfo>& Levels() const { return data_->levelTable->levels; }
  const Runtime::Config::LevelDifficultyConfigItem& Item(size_t i) const { return data_->difficulty->items.at(i); }

  static LevelDataSet* data_;
};
LevelDataSet* ShippedLevels::data_ = nullptr;

TEST_F(ShippedLevels, HoldAtLeastTwelveLevelsEachWithItsDifficulty) {
  EXPECT_GE(Levels().size(), 12u);
  EXPECT_EQ(data_->difficulty->items.size(), Levels().size());
}

TEST_F(ShippedLevels, FirstLevelIsATutorialOfThreeSmallBoxes) {
  const LevelInfo& tutorial = Levels().at(0);
  ASSERT_EQ(tutorial.boxLayers.size(), 1u);
  ASSERT_EQ(tutorial.boxLayers[0].boxes.size(), 3u);
  std::set<int32_t> colours;
  for (const auto& box : tutorial.boxLayers[0].boxes) {
    EXPECT_EQ(box.typeBox, 0);
    EXPECT_FALSE(box.isHideBox);
    EXPECT_TRUE(box.StandsOnBoard());
    colours.insert(box.colorBox);
  }
  EXPECT_EQ(colours.size(), 3u);
  EXPECT_TRUE(tutorial.ObstacleInfos.empty());
}

TEST_F(ShippedLevels, UseEveryFeatureOfTheBoard) {
  std::set<int32_t> types, colours;
  bool hidden = false, turned270 = false, tunnel = false, chain = false, covered = false;
  for (const auto& level : Levels()) {
    for (size_t l = 0; l < level.boxLayers.size(); ++l) {
      for (const auto& box : level.boxLayers[l].boxes) {
        types.insert(box.typeBox);
        colours.insert(box.colorBox);
        hidden = hidden || box.isHideBox;
        turned270 = turned270 || box.rotation.y == 270.0f;
        // The bottom layer has nothing beneath it, and l - 1 would wrap around for l = 0.
        if (l == 0 || !box.StandsOnBoard()) continue;
        for (const auto& below : BoardBoxes(level.boxLayers[l - 1])) {
          covered = covered || BoardRect(box).Overlaps(BoardRect(below));
        }
      }
    }
    for (const auto& obstacle : level.ObstacleInfos) {
      tunnel = tunnel || obstacle.type == ObstacleType::Tunnel;
      chain = chain || (obstacle.type == ObstacleType::Garage && obstacle.ChainData());
    }
  }
  // Equality of the sets asks for every listed value and also rejects a type or colour outside the
  // list.
  EXPECT_EQ(types, (std::set<int32_t>{0, 1, 2}));
  EXPECT_EQ(colours, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(turned270);
  EXPECT_TRUE(tunnel);
  EXPECT_TRUE(chain);
  EXPECT_TRUE(covered);
}

TEST_F(ShippedLevels, EveryLevelHasSeveralBandsOfEachKind) {
  for (size_t i = 0; i < Levels().size(); ++i) {
    const auto& item = Item(i);
    EXPECT_GE(item.pccData.size(), 2u) << "level " << i + 1;
    EXPECT_GE(item.pgcData.size(), 2u) << "level " << i + 1;
    // Thresholds are stored scrambled and decode with the item's own level index. A last band
    // above 0 starts some way into the level, so the bands do not all apply from the first cup.
    EXPECT_GT(item.pccData.back().GetDecryptedLPPValue(item.levelIndex), 0) << "level " << i + 1;
    EXPECT_GT(item.pgcData.back().GetDecryptedLPPValue(item.levelIndex), 0) << "level " << i + 1;
  }
}

TEST_F(ShippedLevels, BoxesLieApartOnTheBoard) {
  for (size_t i = 0; i < Levels().size(); ++i) {
    const LevelInfo& level = Levels()[i];
    for (size_t l = 0; l < level.boxLayers.size(); ++l) {
      const auto boxes = BoardBoxes(level.boxLayers[l]);
      for (size_t a = 0; a < boxes.size(); ++a) {
        const Rect r = BoardRect(boxes[a]);
        // BoardRect reads the yaw alone, so its footprint would be wrong for a tilted box.
        EXPECT_EQ(boxes[a].rotation.x, 0.0f);
        EXPECT_EQ(boxes[a].rotation.z, 0.0f);
        EXPECT_NEAR(boxes[a].pos.y, kLayerHeight * static_cast<float>(l), 1e-4f) << "level " << i + 1;
        // Measured from the centre axis at the box's own height, so the limit of 8 units is
        // horizontal.
        EXPECT_LE(Vec3::Distance(boxes[a].pos, {0, boxes[a].pos.y, 0}), 8.0f) << "level " << i + 1;
        for (size_t b = a + 1; b < boxes.size(); ++b) {
          // Two boxes pass when at least 0.2 units separate them along x or along z; one axis is
          // enough.
          EXPECT_FALSE(r.Overlaps(BoardRect(boxes[b]), 0.2f)) << "level " << i + 1 << " layer " << l + 1 << " boxes "
                                                             << a + 1 << " and " << b + 1;
        }
        for (const auto& obstacle : level.ObstacleInfos) {
          EXPECT_FALSE(r.Overlaps(ObstacleFootprint(obstacle), 0.2f))
              << "level " << i + 1 << " layer " << l + 1 << " box " << a + 1 << " on obstacle " << obstacle.id;
        }
      }
    }
  }
}

TEST_F(ShippedLevels, SomeTunnelExitIsBlockedByABoardBox) {
  bool blocked = false;
  for (const auto& level : Levels()) {
    for (const auto& obstacle : level.ObstacleInfos) {
      if (obstacle.type != ObstacleType::Tunnel) continue;
      // The bottom layer alone is looked at. A level with a tunnel needs at least one layer, or
      // at() throws.
      for (const auto& box : BoardBoxes(level.boxLayers.at(0))) blocked = blocked || ExitBlockedBy(obstacle, box);
    }
  }
  EXPECT_TRUE(blocked);
}

TEST_F(ShippedLevels, DifficultyRisesFromLevelToLevel) {
  int32_t cups = 0, peakMaxColor = 0;
  size_t colours = 0;
  for (size_t i = 0; i < Levels().size(); ++i) {
    const int32_t levelCups = Cups(Levels()[i]);
    const size_t levelColours = CupsByColour(Levels()[i].boxLayers).size();
    int32_t levelMaxColor = 0;
    for (const auto& band : Item(i).pccData) levelMaxColor = std::max(levelMaxColor, band.maxColor);
    // Cups must strictly grow, while colours and the colour limit may stay level. Starting from 0
    // means that level 1 needs at least one cup.
    EXPECT_GT(levelCups, cups) << "level " << i + 1;
    EXPECT_GE(levelColours, colours) << "level " << i + 1;
    EXPECT_GE(levelMaxColor, peakMaxColor) << "level " << i + 1;
    cups = levelCups;
    colours = levelColours;
    peakMaxColor = levelMaxColor;
  }
}

// The sizes are asserted before the loops index both sides in step. A failed assertion leaves this
// helper but not the calling test, which goes on to the obstacles. Positions and scales may differ
// by less than 1e-4.
void ExpectSameRecords(const std::vector<BoxLayer>& baked, const std::vector<BoxLayer>& stored, size_t level) {
  ASSERT_EQ(baked.size(), stored.size()) << "level " << level;
  for (size_t l = 0; l < baked.size(); ++l) {
    ASSERT_EQ(baked[l].boxes.size(), stored[l].boxes.size()) << "level " << level << " layer " << l + 1;
    for (size_t b = 0; b < baked[l].boxes.size(); ++b) {
      const BoxInfo& x = baked[l].boxes[b];
      const BoxInfo& y = stored[l].boxes[b];
      const auto where = "level " + std::to_string(level) + " layer " + std::to_string(l + 1) + " box " + std::to_string(b + 1);
      EXPECT_EQ(x.typeBox, y.typeBox) << where;
      EXPECT_EQ(x.colorBox, y.colorBox) << where;
      EXPECT_EQ(x.isHideBox, y.isHideBox) << where;
      EXPECT_EQ(x.tunnelID, y.tunnelID) << where;
      EXPECT_LT(Vec3::Distance(x.pos, y.pos), 1e-4f) << where;
      EXPECT_LT(Vec3::Distance(x.scale, y.scale), 1e-4f) << where;
      EXPECT_EQ(x.rotation, y.rotation) << where;
    }
  }
}

TEST_F(ShippedLevels, StoredTableIsTheBakeOfTheOldLayouts) {
  ASSERT_EQ(data_->layouts.oldVisualLevel.size(), Levels().size());
  for (const auto& layout : data_->layouts.oldVisualLevel) {
    // A layout is matched by its own level, not by its place in the list; the value counts from 0,
    // so messages add 1.
    const auto index = static_cast<size_t>(layout.Level().value());
    const LevelInfo& stored = Levels().at(index);
    const BakedLayout baked = BakeLayout(layout.root);
    ExpectSameRecords(baked.boxLayers, stored.boxLayers, index + 1);
    ASSERT_EQ(baked.ObstacleInfos.size(), stored.ObstacleInfos.size());
    for (size_t k = 0; k < baked.ObstacleInfos.size(); ++k) {
      const ObstacleInfo& x = baked.ObstacleInfos[k];
      const ObstacleInfo& y = stored.ObstacleInfos[k];
      EXPECT_EQ(x.type, y.type);
      EXPECT_EQ(x.id, y.id);
      EXPECT_EQ(x.pos, y.pos);
      EXPECT_EQ(x.rotation, y.rotation);
      EXPECT_EQ(x.scale, y.scale);
      // Both must have chain data or both lack it; after that, checking x alone is enough before
      // both are dereferenced.
      ASSERT_EQ(x.ChainData() == nullptr, y.ChainData() == nullptr);
      if (x.ChainData()) {
        EXPECT_EQ(*x.ChainData(), *y.ChainData());
      }
    }
  }
}

TEST_F(ShippedLevels, NewLayoutsKeepTheCupsOfTheirLevel) {
  ASSERT_FALSE(data_->layouts.newVisualLevel.empty());
  for (const auto& layout : data_->layouts.newVisualLevel) {
    const auto index = static_cast<size_t>(layout.Level().value());
    EXPECT_EQ(CupsByColour(BakeLayout(layout.root).boxLayers), CupsByColour(Levels().at(index).boxLayers))
        << layout.file;
  }
}

TEST_F(ShippedLevels, LayoutChoiceSampleSwapsInANewLayout) {
  std::ifstream sample(ShippedDataFolder() / "samples/levelconfig.json");
  const auto rows = ParseLevelConfig(std::string(std::istreambuf_iterator<char>(sample), {}));
  ASSERT_FALSE(rows.levels.empty());
  LevelContainer table = *data_->levelTable;
  BakeLayouts(table, data_->layouts, rows);
  LevelContainer plain = *data_->levelTable;
  // The baseline is baked too, but without rows, so a difference comes from the rows alone and not
  // from baking.
  BakeLayouts(plain, data_->layouts, std::nullopt);
  std::set<int32_t> changed;
  for (size_t i = 0; i < table.levels.size(); ++i) {
    const auto& a = table.levels[i].boxLayers;
    const auto& b = plain.levels[i].boxLayers;
    bool same = a.size() == b.size();
    // With unequal layer counts same is already false, so the loop never indexes past the shorter
    // list.
    for (size_t l = 0; same && l < a.size(); ++l) same = a[l] == b[l];
    if (!same) changed.insert(static_cast<int32_t>(i + 1));
  }
  // Level 3 takes its new layout; level 7's second row takes it back; level 5's row names no layout list.
  EXPECT_EQ(changed, (std::set<int32_t>{3}));
}

}  // namespace
}  // namespace Qorv::Tazzle
