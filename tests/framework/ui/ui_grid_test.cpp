/*
 * Tests grid layout and the image helpers. The grid filters and sorts its children, then derives
 * each local position from the column count, cell size, pivot and alignment; the tests alter those
 * fields on one grid and read the positions or the order back. The Sprites tests check that an
 * image is fitted into a box at its sprite's proportions, and that a frame picker copes with an
 * index it has no frame for.
 */
#include "framework/ui/ui_grid.h"

#include <gtest/gtest.h>

#include "framework/ui/image_extension.h"
#include "framework/ui/image_sprite_picker.h"
#include "platform/log/log.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/world.h"

namespace {

using VeltoEngine::UI::UIGrid;

class Grid : public ::testing::Test {
 protected:
  Grid() {
    grid->col = 3;
    grid->cellSize = {100, 50};
    // This pivot puts the first cell on the origin, with columns stepping +100 in x and rows
    // stepping -50 in y.
    grid->pivot = {0, 1};
    grid->alignment = {0.5f, 0.5f};
  }
  void AddChildren(int count) {
    for (int i = 0; i < count; ++i) world.CreateGameObject("Cell" + std::to_string(i), &grid->transform());
  }
  // Counts by sibling index, so a hidden child still keeps its number here even when it takes no
  // cell.
  plat::Vec3 At(int child) { return grid->transform().GetChild(child)->localPosition(); }

  plat::World world;
  UIGrid* grid = world.CreateGameObject("Grid")->AddComponent<UIGrid>();
};

TEST_F(Grid, ShortLastRowSitsWhereAlignmentPutsIt) {
  AddChildren(7);
  grid->Reposition();
  EXPECT_EQ(At(0), (plat::Vec3{0, 0, 0}));
  EXPECT_EQ(At(2), (plat::Vec3{200, 0, 0}));
  EXPECT_EQ(At(3), (plat::Vec3{0, -50, 0}));
  // Seven children in three columns leave one in the last row and two free cells. Alignment 0.5
  // moves it by half the free width, 0.5 * 200 = 100.
  EXPECT_EQ(At(6), (plat::Vec3{100, -100, 0}));
  grid->alignment = {0, 0.5f};
  grid->Reposition();
  EXPECT_EQ(At(6), (plat::Vec3{0, -100, 0}));

  // Centred on the origin: rows at +50, 0, -50, columns at -100, 0, 100.
  grid->pivot = {0.5f, 0.5f};
  grid->Reposition();
  EXPECT_EQ(At(0), (plat::Vec3{-100, 50, 0}));
  EXPECT_EQ(At(6), (plat::Vec3{-100, -50, 0}));  // alignment still 0
  // Two cells make a single row of their own, centred at x -50 and 50 rather than on the
  // three-column positions.
  EXPECT_EQ(grid->GetSortPosition(2).back(), (plat::Vec3{50, 0, 0}));
}

TEST_F(Grid, VariantWidthFollowsTheShortRow) {
  AddChildren(7);
  grid->variantCellSize = {{2, 60}, {1, 80}, {1, 90}};
  // CurrentCol is the number of cells in a short last row, 7 % 3 = 1, and 0 once the rows are
  // full. Both the 80 and the 90 entry match 1, and the first one wins.
  EXPECT_EQ(grid->CurrentCol(), 1);
  EXPECT_EQ(grid->CellSize(), (plat::Vec2{80, 50}));
  world.CreateGameObject("Cell7", &grid->transform());
  EXPECT_EQ(grid->CellSize(), (plat::Vec2{60, 50}));
  world.CreateGameObject("Cell8", &grid->transform());
  EXPECT_EQ(grid->CurrentCol(), 0);
  // With nine children no row is short, so no variant applies and the width returns to cellSize.
  EXPECT_EQ(grid->CellSize(), (plat::Vec2{100, 50}));
}

TEST_F(Grid, HiddenChildrenCloseTheGapAndSortingsKeepTiesInSiblingOrder) {
  AddChildren(4);
  grid->transform().GetChild(1)->gameObject().SetActive(false);
  grid->hideInactive = true;
  grid->Reposition();
  // The hidden child takes no cell, so child 2 moves up into the second column.
  EXPECT_EQ(At(2), (plat::Vec3{100, 0, 0}));
  EXPECT_EQ(grid->GetChildList().size(), 3u);

  grid->hideInactive = false;
  const char* names[] = {"b", "B", "a", "b"};
  for (int i = 0; i < 4; ++i) {
    plat::Transform* child = grid->transform().GetChild(i);
    child->gameObject().SetName(names[i]);
    // Places the four children on a square: x runs 0, 1, 0, 1 and y runs 0, 0, 1, 1, so each axis
    // has ties to resolve.
    child->SetLocalPosition({static_cast<float>(i % 2), static_cast<float>(i / 2), 0});
  }
  const auto order = [&] {
    std::string text;
    for (plat::Transform* t : grid->GetChildList()) text += t->gameObject().name();
    return text;
  };
  grid->sorting = UIGrid::Sorting::Alphabetic;
  // Letter case only breaks ties, with lower case first. A plain byte comparison would put B at
  // the front.
  EXPECT_EQ(order(), "abbB");
  grid->sorting = UIGrid::Sorting::Horizontal;  // x 0, 1, 0, 1
  // Children 0 and 2 share x 0, and 1 and 3 share x 1. Ties keep sibling order, so the result is
  // 0, 2, 1, 3.
  EXPECT_EQ(order(), "baBb");
  grid->sorting = UIGrid::Sorting::Vertical;  // y 0, 0, 1, 1: top first
  EXPECT_EQ(order(), "abbB");
  grid->sorting = UIGrid::Sorting::Custom;
  // Without a comparator, custom sorting leaves the children in sibling order.
  EXPECT_EQ(order(), "bBab");
  // The comparator returns a signed difference. Subtracting a from b reverses the siblings to 3,
  // 2, 1, 0.
  grid->onCustomSort = [](const plat::Transform& a, const plat::Transform& b) {
    return static_cast<int>(b.GetSiblingIndex()) - static_cast<int>(a.GetSiblingIndex());
  };
  EXPECT_EQ(order(), "baBb");
}

TEST_F(Grid, ColumnsBelowOneLayOutOneColumnWithOneLogLine) {
  AddChildren(3);
  grid->col = 0;
  plat::LogCapture log;
  grid->Reposition();
  // The second layout shows that the message is not repeated. The column count is treated as 1, so
  // child 2 sits two rows down at y -100.
  grid->Reposition();
  EXPECT_EQ(log.Count("below 1"), 1u);
  EXPECT_EQ(At(2), (plat::Vec3{0, -100, 0}));
}

class Sprites : public ::testing::Test {
 protected:
  plat::World world;
  plat::Image* image = world.CreateGameObject("Icon")->AddComponent<plat::Image>();
  static plat::SpriteRef Sprite(float w, float h) {
    return std::make_shared<plat::Sprite>(plat::Sprite{"s", "", {w, h}});
  }
};

TEST_F(Sprites, SetSpriteFitsTheBoxKeepingTheScale) {
  image->transform().SetLocalScale({2, 2, 2});
  // The smaller of 100 / 200 and 100 / 100 sets the factor, so the size is 100 by 50. The fit
  // changes sizeDelta and leaves the local scale alone.
  ImageExtension::SetSprite(*image, Sprite(200, 100), {100, 100});
  EXPECT_EQ(image->rectTransform().sizeDelta(), (plat::Vec2{100, 50}));
  EXPECT_EQ(image->transform().localScale(), (plat::Vec3{2, 2, 2}));
  ImageExtension::SetSprite(*image, Sprite(100, 200), {100, 100});
  EXPECT_EQ(image->rectTransform().sizeDelta(), (plat::Vec2{50, 100}));

  // A degenerate sprite is set without dividing by its size.
  ImageExtension::SetSprite(*image, Sprite(0, 100), {100, 100});
  EXPECT_EQ(image->sprite()->size, (plat::Vec2{0, 100}));
  // A null sprite deactivates the image's object.
  ImageExtension::SetSprite(*image, nullptr, {100, 100});
  EXPECT_FALSE(image->gameObject().activeSelf());
}

TEST_F(Sprites, PickerIgnoresAFrameItHasNotButStillAppliesTheNativeSize) {
  auto* picker = image->gameObject().AddComponent<VeltoEngine::Core::ImageSpritePicker>();
  picker->frames = {Sprite(10, 10), Sprite(20, 20), Sprite(30, 30)};
  picker->isPixelPerfect = true;
  // The value true selects frame 1, the second sprite.
  picker->setFrameIndex(true);
  EXPECT_EQ(image->sprite(), picker->frames[1]);
  // The size is spoiled first, so 20 by 20 afterwards can only come from the native size being
  // applied again, even though index 5 lies beyond the three frames.
  image->rectTransform().SetSizeDelta({1, 1});
  picker->setFrameIndex(5);
  EXPECT_EQ(image->sprite(), picker->frames[1]);
  EXPECT_EQ(image->rectTransform().sizeDelta(), (plat::Vec2{20, 20}));
}

}  // namespace
