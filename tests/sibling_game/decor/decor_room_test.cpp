/*
 * Drives the decor screen as a player would and compares what the slots, the item list and the
 * cameras show with the player record. The fixture installs a small catalogue and an empty record;
 * a test may then fill in the record, and it calls Build to load the home screen on its decor tab.
 * Taps go through Select and Buy, whose effects are read back from the record, the shared
 * selection variables and two counters fed by subscriptions. The tests at the end need no screen:
 * they exercise the axis value rule and the choice of the leading virtual camera on their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "meta/player_record/player_data_variable.h"
#include "platform/app/application.h"
#include "platform/assets/asset_database.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/events/event_bus.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/world/world.h"
#include "sibling_game/decor/camera_controller.h"
#include "framework/ui/velto_group_tab_ngui.h"
#include "sibling_game/decor/decor_room_layout.h"
#include "sibling_game/decor/item_decor_behavior.h"
#include "sibling_game/decor/item_decor_ui.h"
#include "sibling_game/decor/panel_select_decor_item.h"
#include "sibling_game/decor/room_decor.h"
#include "sibling_game/scene/menu_scene.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/ui/home_layout.h"

namespace {

using Qorv::Loftra::CategoryDecorate;
using namespace Qorv::Tazzle;

// Gives every category the same four items in the same order, so an expected ActiveIndex can be
// read off the list: 0 is the free item, 1 the cheap one. After the empty string come the unlock
// level, the price in stars and the coming-soon flag. "Chair_late" thus opens at level 10 for 5
// stars, and "Chair_cheap" costs 3 at any level.
std::vector<ItemDecor> Catalogue() {
  std::vector<ItemDecor> items;
  for (CategoryDecorate c : Qorv::Loftra::kCategoryDecorates) {
    const std::string n(Qorv::Loftra::CategoryDecorateName(c));
    items.push_back({n + "_free", c, "", 0, 0, false});
    items.push_back({n + "_cheap", c, "", 0, 3, false});
    items.push_back({n + "_late", c, "", 10, 5, false});
    items.push_back({n + "_soon", c, "", 0, 1, true});
  }
  return items;
}

class DecorRoom : public ::testing::Test {
 protected:
  // Clears the asset database first, so the record starts empty and nothing placed or bought by
  // one test reaches the next. Level 9 lies one below the unlock level of the "_late" items, which
  // keeps them locked until a test raises it.
  void SetUp() override {
    plat::Application::SetPlaying(true);
    plat::AssetDatabase::Clear();
    InstallDecorCatalogue(Catalogue());
    record = plat::AssetDatabase::Create<Qorv::Loftra::PlayerDataVariable>(Qorv::Loftra::kPlayerDataAsset);
    level = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(Qorv::Loftra::kTrayCurrentLevelAsset);
    level->SetRawValue(9);
    changes = record->AddListener([this](const Qorv::Loftra::PlayerData&) { ++saves; });
    placed = plat::EventBus::Listen<DecorEvent>([this](const DecorEvent& e) { placedIds.push_back(e.decor.id); });
  }
  // Kept apart from SetUp so that a test can write to the record before the slots read it. The
  // step after loading and the one after the tab change let the scene settle before its objects
  // are looked up.
  void Build() {
    // The home screen, on its decor tab.
    Qorv::Loftra::RegisterMenuScene(world);
    world.scenes().LoadScene(Qorv::Loftra::kMenuScene);
    world.Step();
    world.FindObjectOfType<VeltoGroupTabNGUI>()->ChangeTab(Qorv::Loftra::kDecorTab);
    world.Step();
    // The category value is the array index, so it has to lie between 0 and 4. Slot dereferences
    // these entries without a check, which is why Build must come before Slot or Edit.
    for (ItemDecorBehavior* slot : world.FindObjectsOfType<ItemDecorBehavior>()) slots[static_cast<int>(slot->category)] = slot;
    editMode = plat::AssetDatabase::Get<plat::BoolVariable>(kDecorEditModeAsset);
    panel = world.FindObjectOfType<PanelSelectDecorItem>();
  }
  ItemDecorBehavior& Slot(CategoryDecorate c) { return *slots[static_cast<int>(c)]; }
  // Searches the live cells on every call because the list shows one category at a time. A null
  // result is meaningful: it says that the item is not in the list now. Cells without data are
  // passed over.
  ItemDecorUI* Cell(const std::string& id) {
    for (ItemDecorUI* cell : world.FindObjectsOfType<ItemDecorUI>())
      if (cell->Data() && cell->Data()->id == id) return cell;
    return nullptr;
  }
  // Edit mode has to be on before the tap, since a slot tapped outside it selects nothing.
  void Edit(CategoryDecorate c) {
    editMode->SetValue(true);
    Slot(c).Select();
  }

  plat::World world;
  std::shared_ptr<Qorv::Loftra::PlayerDataVariable> record;
  std::shared_ptr<plat::IntVariable> level;
  std::shared_ptr<plat::BoolVariable> editMode;
  PanelSelectDecorItem* panel = nullptr;
  ItemDecorBehavior* slots[5] = {};
  // Counts change notifications, not writes. An edit through MutableValue raises none, so tests
  // can set stars or placements and still expect 0 here.
  int saves = 0;
  std::vector<std::string> placedIds;
  // The subscriptions are declared after the counters their callbacks write to, so they are
  // destroyed before them.
  plat::Subscription changes;
  plat::Subscription placed;
};

TEST_F(DecorRoom, SlotsShowThePlacedItemOrTheFreeFirstOne) {
  // Both placements are written before Build, as the slots pick their model from the record when
  // the scene loads. One id is in the catalogue at index 1, the other is not in it at all.
  record->MutableValue().decors[CategoryDecorate::Chair] = "Chair_cheap";
  record->MutableValue().decors[CategoryDecorate::Table] = "Table_from_an_old_catalogue";
  plat::LogCapture log;
  Build();
  EXPECT_EQ(Slot(CategoryDecorate::Window).ActiveIndex(), 0) << "nothing placed";
  EXPECT_EQ(Slot(CategoryDecorate::Chair).ActiveIndex(), 1);
  EXPECT_EQ(Slot(CategoryDecorate::Table).ActiveIndex(), 0) << "an unknown id shows the free item";
  EXPECT_EQ(record->Value().decors.at(CategoryDecorate::Table), "Table_from_an_old_catalogue") << "and is kept";
  // The unknown id is reported a single time and left in the record, so falling back to the free
  // item is a matter of display and loses no data.
  EXPECT_EQ(log.Count("Table_from_an_old_catalogue"), 1u);
  EXPECT_EQ(Slot(CategoryDecorate::Window).Data->id, "Window_free");

  // Nothing is stored for the window, yet its free cell has to carry the placed mark: the list
  // follows the same fallback as the slot.
  Edit(CategoryDecorate::Window);
  EXPECT_TRUE(Cell("Window_free")->selectObject->activeSelf()) << "the first cell is marked placed";
  EXPECT_FALSE(Cell("Window_cheap")->selectObject->activeSelf());
}

TEST_F(DecorRoom, EditModeHighlightsTheSlotsUntilOneIsPickedAndIgnoresASecondPick) {
  Build();
  const auto lit = [&](CategoryDecorate c) {
    return Slot(c).gameObject().GetComponentsInChildren<plat::Renderer>(true).front()->highlighted;
  };
  Slot(CategoryDecorate::Chair).Select();
  EXPECT_FALSE(DecorSelection::slotSelecting.Value()) << "outside edit mode a tap picks nothing";
  editMode->SetValue(true);
  EXPECT_TRUE(lit(CategoryDecorate::Chair));
  Slot(CategoryDecorate::Chair).Select();
  // The chair is still being edited at this point, so this tap must neither move the selection nor
  // swap the list over to tables.
  Slot(CategoryDecorate::Table).Select();
  EXPECT_EQ(DecorSelection::slotSelecting.Value().Get(), &Slot(CategoryDecorate::Chair)) << "a second tap is ignored";
  EXPECT_FALSE(lit(CategoryDecorate::Chair));
  EXPECT_NE(Cell("Chair_cheap"), nullptr) << "the list shows the chairs";
  EXPECT_EQ(Cell("Table_cheap"), nullptr);

  // The edited slot's camera takes the rig.
  world.Step();
  ASSERT_NE(plat::VirtualCamera::Live(), nullptr);
  EXPECT_EQ(plat::VirtualCamera::Live()->gameObject().name(), "CameraChair");
  // Compares the main camera's rotation with that of the live virtual camera, which shows that the
  // rig really moved and that more than the choice of camera changed.
  EXPECT_NEAR(plat::Quat::Angle(plat::Camera::main()->transform().rotation(),
                                plat::VirtualCamera::Live()->transform().rotation()), 0, 0.01f);
  // Ending the selection hands the view back to the overview camera on the next step. Leaving edit
  // mode is a separate call.
  panel->StopSelect();
  world.Step();
  EXPECT_EQ(plat::VirtualCamera::Live()->gameObject().name(), "CameraOverview");
  panel->ExitEdit();
  EXPECT_FALSE(editMode->Value());
}

TEST_F(DecorRoom, TryingOnChangesOnlyItsSlotAndClosingTheListRestoresIt) {
  Build();
  Edit(CategoryDecorate::Chair);
  Cell("Chair_cheap")->Select();
  EXPECT_EQ(Slot(CategoryDecorate::Chair).ActiveIndex(), 1);
  EXPECT_EQ(Slot(CategoryDecorate::Table).ActiveIndex(), 0);
  // A preview lives in DecorSelection alone: the record gains no item and raises no change while
  // something is tried on.
  EXPECT_TRUE(record->Value().items.empty());
  EXPECT_EQ(saves, 0);
  panel->StopSelect();
  // With the preview empty the slot goes back to what the record says. No chair is stored there,
  // so that is the free item at index 0.
  DecorSelection::previewItem.SetValue(std::nullopt);
  EXPECT_EQ(Slot(CategoryDecorate::Chair).ActiveIndex(), 0);
}

TEST_F(DecorRoom, BuyingTakesTheStarsOnlyWhenTheyCoverThePriceAndSavesOnce) {
  Build();
  Edit(CategoryDecorate::Chair);
  ItemDecorUI* cheap = Cell("Chair_cheap");
  int notices = 0;
  cheap->notEnoughStarEvent.AddListener(*cheap, [&] { ++notices; });

  // One star short of the price of 3. The refusal must raise the notice and leave stars, items and
  // the save count as they were.
  record->MutableValue().countStar = 2;
  cheap->Buy();
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(record->Value().countStar, 2);
  EXPECT_TRUE(record->Value().items.empty());
  EXPECT_EQ(saves, 0);

  record->MutableValue().countStar = 4;
  // The star count was written without a notification, so the cell is told to read it again. Its
  // toggle is then on because 4 stars cover the price of 3.
  cheap->UpdateView();
  EXPECT_TRUE(cheap->toggleBuy->isOn());
  cheap->Buy();
  // 4 stars minus the price of 3 leaves 1.
  EXPECT_EQ(record->Value().countStar, 1);
  EXPECT_EQ(record->Value().items, std::vector<std::string>{"Chair_cheap"});
  EXPECT_EQ(record->Value().decors.at(CategoryDecorate::Chair), "Chair_cheap");
  EXPECT_EQ(saves, 1) << "stars, ownership and placement in one change";
  EXPECT_EQ(placedIds, std::vector<std::string>{"Chair_cheap"});
  EXPECT_EQ(Slot(CategoryDecorate::Chair).ActiveIndex(), 1);
  EXPECT_FALSE(cheap->buyObject->activeSelf());
  cheap->Buy();
  EXPECT_EQ(record->Value().countStar, 1) << "an owned item is not bought again";

  // Owned: tapping places it again; the free first item is placed without buying.
  Cell("Chair_free")->Select();
  // The free item can be placed although it never enters the list of bought items.
  EXPECT_EQ(record->Value().decors.at(CategoryDecorate::Chair), "Chair_free");
  Cell("Chair_free")->Buy();
  EXPECT_EQ(record->Value().countStar, 1) << "the free item costs nothing";
}

TEST_F(DecorRoom, LockedAndComingSoonItemsAreNeitherBoughtTriedOnNorPlaced) {
  Build();
  // More stars than any price in the catalogue, so a refusal below can come only from the lock.
  record->MutableValue().countStar = 100;
  Edit(CategoryDecorate::Cabinet);
  struct Case {
    const char* id;
    int level;
    bool lock;
    bool buy;
    const char* label;
  };
  // The first two rows sit on either side of the unlock level and show that reaching it is enough:
  // locked at 9, open at 10. The third shows that a coming-soon item stays locked at level 50
  // although its unlock level is 0, and that its buy object is still visible.
  const Case cases[] = {
      {"Cabinet_late", 9, true, false, "Lv 10"},
      {"Cabinet_late", 10, false, true, "Lv 10"},
      {"Cabinet_soon", 50, true, true, "COMING SOON"},
  };
  for (const Case& c : cases) {
    level->SetRawValue(c.level);
    ItemDecorUI* cell = Cell(c.id);
    cell->UpdateView();
    EXPECT_EQ(cell->lockObject->activeSelf(), c.lock) << c.id << " at " << c.level;
    EXPECT_EQ(cell->buyObject->activeSelf(), c.buy) << c.id << " at " << c.level;
    EXPECT_EQ(cell->levelUnlock->text(), c.label);
  }
  EXPECT_EQ(Cell("Cabinet_soon")->icon->color(), plat::Color::Black());
  // The middle row is left out because at level 10 that item is open and could really be bought.
  for (const Case& c : {cases[0], cases[2]}) {
    level->SetRawValue(c.level);
    Cell(c.id)->Buy();
    Cell(c.id)->Select();
  }
  EXPECT_EQ(record->Value().countStar, 100);
  EXPECT_TRUE(record->Value().items.empty());
  EXPECT_FALSE(DecorSelection::previewItem.Value());
  // Counting the key checks that no entry was made for the cabinet, not even an empty one.
  EXPECT_EQ(record->Value().decors.count(CategoryDecorate::Cabinet), 0u);
}

TEST(DecorAxis, TheRangeRuleWrapsOrClamps) {
  struct Case {
    bool wrap;
    float in;
    float out;
  };
  // With the axis at its default range, wrapping takes a full turn off or adds one: 370 becomes 10
  // and -10 becomes 350. Clamping stops at the ends, giving 360 and 0. A value inside the range,
  // such as 180, passes unchanged.
  for (const Case c : {Case{true, 370, 10}, Case{true, -10, 350}, Case{false, 370, 360}, Case{false, -10, 0},
                       Case{true, 180, 180}}) {
    Qorv_AxisState axis;
    axis.wrap = c.wrap;
    axis.SetValue(c.in);
    EXPECT_FLOAT_EQ(axis.Value(), c.out) << c.in << (c.wrap ? " wrapped" : " clamped");
  }
}

TEST(DecorAxis, AZeroWidthOrSensitivityMovesNothing) {
  plat::World world;
  // Each pair sets one of the two factors to zero and leaves the other usable, so both guards are
  // tried separately. The starting value of 27 has to survive both.
  for (const auto& [multiple, sensitivity] : {std::pair{0.0f, 0.5f}, std::pair{800.0f, 0.0f}}) {
    Qorv_AxisState axis;
    axis.axisKey = "Always";
    axis.value = 27;
    axis.Init(multiple);
    axis.sensitivity = sensitivity;
    axis.Advance();  // no such axis reads 0 here; the guard is for a live drag
    EXPECT_FLOAT_EQ(axis.Value(), 27);
  }
}

TEST(VirtualCameras, TheEnabledOneOfHighestPriorityLeadsAndEqualsGoToTheFirst) {
  plat::World world;
  plat::GameObject* main = world.CreateGameObject("Main");
  main->SetTag(plat::Camera::kMainCameraTag);
  main->AddComponent<plat::Camera>();
  // Gives each camera its own x, so the main camera's position after a step tells which one leads:
  // 1 for a, 2 for b, 3 for c.
  const auto rig = [&](const char* name, int priority, float x) {
    auto* c = world.CreateGameObject(name)->AddComponent<plat::VirtualCamera>();
    c->priority = priority;
    c->transform().SetPosition({x, 0, 0});
    return c;
  };
  plat::VirtualCamera* a = rig("a", 10, 1);
  plat::VirtualCamera* b = rig("b", 10, 2);
  plat::VirtualCamera* c = rig("c", 20, 3);
  world.Step();
  EXPECT_EQ(main->transform().position().x, 3);
  c->SetEnabled(false);
  world.Step();
  EXPECT_EQ(main->transform().position().x, 1) << "equal priorities: the first created";
  // One point above a is enough for b to take over on the next step, although a was created first
  // and had won the tie at 10.
  b->priority = 11;
  world.Step();
  EXPECT_EQ(main->transform().position().x, 2);
  (void)a;
}

}  // namespace
