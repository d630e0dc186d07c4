// Every shipped level and layout starts with exactly the boxes that lie
// partly under a box of a higher layer covered: the cover rays of the box
// templates find every overlap a player can see, and nothing else.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "board/elements/box_coffee_behavior.h"
#include "board/level_data/box_info.h"
#include "board/level_data/level_container.h"
#include "board/level_manager.h"
#include "board/support/level_scene_run.h"

namespace Qorv::Tazzle {
namespace {

using testing::LevelSceneRun;

struct Rect {
  float x0, x1, z0, z1;
  // Overlapping by more than a sliver, as a player sees it.
  bool Overlaps(const Rect& o) const {
    constexpr float kSliver = 0.02f;
    return std::min(x1, o.x1) - std::max(x0, o.x0) > kSliver && std::min(z1, o.z1) - std::max(z0, o.z0) > kSliver;
  }
};

// Shipped boxes lie flat, turned in quarter turns.
Rect BoardRect(const BoxInfo& box) {
  const BoxFootprint body = Footprint(box.typeBox);
  float hx = body.width * 0.5f * box.scale.x, hz = body.depth * 0.5f * box.scale.z;
  if (std::fmod(std::round(box.rotation.y), 180.0f) == 90.0f) std::swap(hx, hz);
  return {box.pos.x - hx, box.pos.x + hx, box.pos.z - hz, box.pos.z + hz};
}

struct Layout {
  int32_t level;
  const char* rows;  // the layout choice; empty: the old layout
};

class ShippedCover : public ::testing::TestWithParam<Layout> {};

TEST_P(ShippedCover, BoxesUnderAHigherBoxAreCoveredAtTheStart) {
  const Layout layout = GetParam();
  LevelSceneRun run({.level = layout.level,
                     .levelConfig = *layout.rows ? std::optional<std::string>(layout.rows) : std::nullopt});
  run.Frames(240);  // past the pop-in and several cover tests
  const LevelInfo& record = LevelContainer::Instance()->levels.at(static_cast<size_t>(layout.level - 1));

  // Board boxes are named Box_1, Box_2, ... in record order.
  struct Placed {
    size_t layer;
    Rect rect;
  };
  std::vector<Placed> placed;
  for (size_t l = 0; l < record.boxLayers.size(); ++l) {
    for (const BoxInfo& box : record.boxLayers[l].boxes) {
      if (box.StandsOnBoard()) placed.push_back({l, BoardRect(box)});
    }
  }
  const auto& boxes = run.board().spawnedBox;
  ASSERT_EQ(boxes.size(), placed.size());
  size_t covered = 0;
  for (size_t i = 0; i < placed.size(); ++i) {
    bool underAnother = false;
    for (const Placed& other : placed) underAnother = underAnother || (other.layer > placed[i].layer && other.rect.Overlaps(placed[i].rect));
    ASSERT_TRUE(boxes[i]);
    EXPECT_EQ(boxes[i]->gameObject().name(), "Box_" + std::to_string(i + 1));
    EXPECT_EQ(boxes[i]->IsActive, !underAnother)
        << boxes[i]->gameObject().name() << " of layer " << placed[i].layer + 1
        << (underAnother ? " lies partly under a higher box" : " lies under no box");
    covered += underAnother;
  }
  if (record.boxLayers.size() > 1) {
    EXPECT_GT(covered, 0u);
  }
}

std::vector<Layout> AllLayouts() {
  std::vector<Layout> layouts;
  for (int32_t level = 1; level <= 12; ++level) layouts.push_back({level, ""});
  layouts.push_back({3, R"([{"level": 3, "newLayout": 1}])"});
  layouts.push_back({7, R"([{"level": 7, "newLayout": 1}])"});
  return layouts;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedCover, ::testing::ValuesIn(AllLayouts()), [](const auto& info) {
  return "Level" + std::to_string(info.param.level) + (*info.param.rows ? "NewLayout" : "");
});

}  // namespace
}  // namespace Qorv::Tazzle
