// The decor room as the tray puzzle's home screen hosts it: on the decor tab
// of the real tab group, with the camera turning only there, its tutorial
// hints, a purchase saved under "Main" and placed after a restart, the
// "decor" part of the tray report, and the time-scale scene data of the
// home screen (the "Global" group, the idle motions, the level nodes' styles).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/timer/time_keeper.h"
#include "framework/ui/velto_group_tab_ngui.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/shell/player_record_store.h"
#include "platform/assets/asset_database.h"
#include "platform/input/input_event.h"
#include "platform/input/input_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "sibling_game/decor/camera_controller.h"
#include "sibling_game/decor/decor_catalogue.h"
#include "sibling_game/decor/decor_room_layout.h"
#include "sibling_game/decor/item_decor_behavior.h"
#include "sibling_game/decor/panel_select_decor_item.h"
#include "sibling_game/level_data/level_container.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/manager/game_manager.h"
#include "sibling_game/manager/tray_report.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/scene/menu_scene.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/ui/home_layout.h"
#include "sibling_game/ui/idle_motion.h"

namespace Qorv::Loftra {
namespace {

using Tazzle::CameraController;
using Tazzle::DecorSelection;
using Tazzle::ItemDecorBehavior;

// Runs the home screen on a temporary data folder. A test calls Launch first, which stores a
// record and builds the world; the other helpers look objects up in that world and need it to
// exist.
class DecorHome : public ::testing::Test {
 protected:
  ~DecorHome() override {
    // The world goes first, while the assets its objects may refer to are still registered. Left
    // to the member's own destruction, it would outlive the Clear below.
    world_.reset();
    plat::AssetDatabase::Clear();
  }
  // The home screen on a stored record of `level` and `stars`.
  void Launch(int32_t level, int32_t stars = 0) {
    PlayerData stored;
    stored.currentLevel = level;
    stored.countStar = stars;
    // The record must be on disk before Restart, because the new world reads it while it is being
    // built.
    ASSERT_TRUE(Tazzle::SavePlayerRecord(stored));
    Restart();
  }
  // A new run on the same data folder.
  void Restart() {
    // The order matters: the old world goes before its assets, the level data and catalogue are
    // loaded before the objects that use them are built, and the scenes are registered before one
    // is loaded by name. The data folder is left alone, which is what makes this a restart and not
    // a new player.
    world_.reset();
    plat::AssetDatabase::Clear();
    LoadTrayData(TAZZLE_SOURCE_DIR "/data");
    Tazzle::InstallDecorCatalogue(Tazzle::LoadDecorCatalogue(TAZZLE_SOURCE_DIR "/data"));
    world_ = std::make_unique<plat::World>();
    BuildTrayObjects(*world_);
    RegisterTrayScenes(*world_);
    RegisterSampleScene(*world_);
    world_->scenes().LoadScene(kMenuScene);
    world_->Step();
  }
  VeltoGroupTabNGUI& Tabs() { return *world_->Find("Pages")->GetComponent<VeltoGroupTabNGUI>(); }
  void OpenTab(int32_t tab) {
    // Switches the tab directly, without a button click, so it does not advance the tutorial as
    // Click("TabDecor") does.
    Tabs().ChangeTab(tab);
    world_->Step();
  }
  void Click(const std::string& name) {
    plat::GameObject* object = world_->Find(name);
    ASSERT_NE(object, nullptr) << name;
    // Fires the button itself without any pointer event, then steps once so that the effects are
    // in place for the next check.
    object->GetComponent<plat::Button>()->Click();
    world_->Step();
  }
  // False for an object that does not exist as well as for an inactive one.
  bool Active(const char* name) {
    const plat::GameObject* object = world_->Find(name);
    return object && object->activeInHierarchy();
  }
  ItemDecorBehavior& Slot(const char* name) { return *world_->Find(name)->GetComponent<ItemDecorBehavior>(); }
  CameraController& Camera() { return *world_->FindObjectOfType<CameraController>(); }
  PlayerData& record() { return PlayerDataVariable::Instance()->MutableValue(); }

  // Declared before the world, so it is destroyed after it and the folder outlives everything that
  // might still use it.
  plat::TemporaryDataFolder folder_;
  std::unique_ptr<plat::World> world_;
};

TEST_F(DecorHome, TheDecorTabHostsTheRoomAndTheCameraTurnsOnlyThere) {
  Launch(5);
  EXPECT_EQ(Camera().tab.Get(), &Tabs()) << "the home screen's own tab group";
  EXPECT_EQ(world_->Find("DecorTabStandIn"), nullptr);
  EXPECT_TRUE(Active("Background"));
  EXPECT_FALSE(Active("DecorUi"));
  OpenTab(kDecorTab);
  EXPECT_FALSE(Active("Background")) << "the room shows through";
  EXPECT_TRUE(Active("DecorEdit"));

  auto& input = plat::InputSystem::Get();
  input.Push(plat::InputEvent::PointerDown({100, 300}));
  world_->Step();
  // One unit to the right is enough to turn the room; the test only asks that the angle leaves its
  // rest value.
  input.Push(plat::InputEvent::PointerMove({101, 300}));
  world_->Step();
  const float dragged = Camera().xAxis.Value();
  EXPECT_NE(dragged, CameraController::kRestYaw) << "a drag on the decor tab turns the room";
  input.Push(plat::InputEvent::PointerUp({101, 300}));
  world_->RunFrames(10);
  EXPECT_FLOAT_EQ(Camera().xAxis.Value(), dragged) << "the released drag keeps its angle";

  OpenTab(kMapTab);
  // Leaving the tab puts the axis back to rest at once, before any further frame.
  EXPECT_FLOAT_EQ(Camera().xAxis.Value(), CameraController::kRestYaw);
  // The same drag as before, now on the map tab, must leave the axis alone.
  input.Push(plat::InputEvent::PointerDown({100, 300}));
  world_->Step();
  input.Push(plat::InputEvent::PointerMove({101, 300}));
  world_->Step();
  EXPECT_FLOAT_EQ(Camera().xAxis.Value(), CameraController::kRestYaw) << "no turn on another tab";
  input.Push(plat::InputEvent::PointerUp({101, 300}));
  world_->RunFrames(60);
  // The axis holds the wanted angle and the transform the one shown. The latter is given 60 frames
  // and half a degree of tolerance to arrive.
  EXPECT_NEAR(Camera().transform().eulerAngles().y, CameraController::kRestYaw, 0.5f);
}

TEST_F(DecorHome, LeavingTheDecorTabEndsEditModeAndTheSelection) {
  Launch(5);
  OpenTab(kDecorTab);
  Click("DecorEdit");
  // The same variable is kept across the tab change, so the later check sees the value the room
  // itself wrote.
  const auto editMode = plat::AssetDatabase::Get<plat::BoolVariable>(Tazzle::kDecorEditModeAsset);
  ASSERT_TRUE(editMode && editMode->Value());
  Slot("SlotChair").Select();
  // The selection is static and not tied to one world, so leaving the tab has to clear it
  // explicitly.
  EXPECT_EQ(DecorSelection::slotSelecting.Value().Get(), &Slot("SlotChair"));
  OpenTab(kShopTab);
  EXPECT_FALSE(editMode->Value());
  EXPECT_FALSE(DecorSelection::slotSelecting.Value());
  EXPECT_TRUE(Active("Background"));
}

TEST_F(DecorHome, TheHintsLeadFromTheDecorTabToTheEditButton) {
  Launch(5);
  EXPECT_TRUE(Active("DecorTabHint")) << "tutorial 0: the decor tab";
  OpenTab(kDecorTab);
  EXPECT_TRUE(Active("DecorTabHint")) << "choosing a tab in code is no tap";
  Click("TabDecor");
  // The stored step goes from 0 to 1 with the tab tap and to 2 with the edit tap. After that, the
  // tab tap no longer matches the current step and the value stays at 2.
  EXPECT_EQ(plat::Preferences::GetInt(kTutorialPreference, 0), 1);
  EXPECT_FALSE(Active("DecorTabHint"));
  EXPECT_TRUE(Active("DecorEditHint")) << "tutorial 1: the edit button";
  Click("DecorEdit");
  EXPECT_EQ(plat::Preferences::GetInt(kTutorialPreference, 0), 2);
  EXPECT_FALSE(Active("DecorEditHint"));
  Click("TabDecor");
  EXPECT_EQ(plat::Preferences::GetInt(kTutorialPreference, 0), 2) << "a later tap moves nothing";
}

TEST_F(DecorHome, APurchaseIsSavedUnderMainAndStaysPlacedAfterARestart) {
  // Three stars are exactly the price of the wooden chair, so the purchase leaves 0.
  Launch(3, 3);
  OpenTab(kDecorTab);
  Click("DecorEdit");
  Slot("SlotChair").Select();
  world_->Step();
  Click("DecorBuy_chair_wooden");
  EXPECT_EQ(record().countStar, 0);
  // Reads the stored record back instead of the live one, to show that buying saved it without a
  // separate call.
  const PlayerData saved = Tazzle::LoadPlayerRecord(PlayerData{});
  EXPECT_EQ(saved.countStar, 0) << "saved at once";
  EXPECT_EQ(saved.items, std::vector<std::string>{"chair_wooden"});
  EXPECT_EQ(saved.decors.at(CategoryDecorate::Chair), "chair_wooden");

  const plat::Json live = TrayReport()["decor"];
  EXPECT_EQ(live["editMode"], true);
  EXPECT_EQ(live["slotSelecting"], "Chair");
  EXPECT_EQ(live["slots"]["Chair"], "chair_wooden");

  Restart();
  // The placed chair comes from the saved record. Edit mode and the camera are not carried over
  // and begin at their defaults.
  const plat::Json after = TrayReport()["decor"];
  EXPECT_EQ(after["slots"]["Chair"], "chair_wooden") << "placed across restarts";
  EXPECT_EQ(after["editMode"], false);
  EXPECT_EQ(after["camera"], "CameraOverview");
}

TEST_F(DecorHome, IdleMotionsRunOnTheGlobalGroupAndNodesPlayTheirLevelsStyle) {
  // Level 2 becomes the current node, the only one expected to carry an IdleMotion.
  Launch(2);
  auto* keeper = VeltoEngine::Timer::TimeKeeper::InstanceRaw();
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->getAllTimerName(), (std::vector<std::string>{"Root", kGlobalTimeGroup}));
  VeltoEngine::Timer::TimeController* global = keeper->getTimer(kGlobalTimeGroup);
  ASSERT_NE(global, nullptr);

  IdleMotion* pulse = world_->Find("Level_2")->GetComponentInChildren<IdleMotion>();
  ASSERT_NE(pulse, nullptr) << "the current node pulses";
  // The motion keeps its group as an index into the keeper's list, not as the name itself, so the
  // name is translated before comparing.
  EXPECT_EQ(pulse->time()._groupName, keeper->getTimeLineIndex(kGlobalTimeGroup));
  EXPECT_EQ(world_->Find("Level_3")->GetComponentInChildren<IdleMotion>(), nullptr) << "only the current one";
  world_->RunFrames(5);
  EXPECT_GT(pulse->Phase(), 0);
  // A scale of 0 stops the group's clock while frames go on, so the phase read next must be
  // unchanged five frames later.
  global->SetTimScale(0);
  const float held = pulse->Phase();
  world_->RunFrames(5);
  EXPECT_FLOAT_EQ(pulse->Phase(), held) << "a stopped group holds the motion";

  const auto table = LevelContainer::Instance();
  ASSERT_TRUE(table);
  // Levels count from 1, so 0 means not found yet. The loop keeps the first hard and the first
  // normal level of the shipped table, whichever numbers they have.
  int32_t hard = 0, normal = 0;
  for (int32_t level = 1; level <= static_cast<int32_t>(table->levels.size()); ++level) {
    if (table->LevelFor(level)->isHardLevel && !hard) hard = level;
    if (!table->LevelFor(level)->isHardLevel && !normal) normal = level;
  }
  ASSERT_GT(hard, 0) << "the shipped table has a hard level";
  const auto ink = [&](int32_t level) {
    return world_->Find("Level_" + std::to_string(level))->transform().Find("Number")->gameObject().GetComponent<plat::Text>()->color();
  };
  EXPECT_NE(ink(hard), ink(normal)) << "the hard style tints the number";
}

}  // namespace
}  // namespace Qorv::Loftra
