// The tray puzzle's home screen: the hearts popup, the counters, the level
// map's nodes (past the table too), the first scene's switch and the sound
// controller.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "meta/player_record/player_data_variable.h"
#include "meta/settings/sound_controller.h"
#include "meta/shell/player_record_store.h"
#include "platform/assets/asset_database.h"
#include "platform/audio/audio_source.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "sibling_game/level_data/level_container.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/manager/game_manager.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/scene/menu_scene.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/ui/energy_popup.h"
#include "sibling_game/ui/global_canvas.h"
#include "sibling_game/ui/home_counters.h"
#include "sibling_game/ui/item_level_button.h"

namespace Qorv::Loftra {
namespace {

class HomeScreenTest : public ::testing::Test {
 protected:
  // The world is destroyed before the asset database is cleared, so its objects are gone before
  // the assets they may use.
  ~HomeScreenTest() override {
    world_.reset();
    plat::AssetDatabase::Clear();
  }
  // The home screen on a stored record of `level`, `hearts` and `coins`.
  void Launch(int32_t level, int32_t hearts = 5, int32_t coins = 0) {
    PlayerData stored;
    stored.currentLevel = level;
    stored.heartCount = hearts;
    stored.money = coins;
    // The record is saved before the world is built, since the objects made below take their
    // starting level, hearts and coins from the store. The calls after it keep an order too: data
    // and texts, the objects, the scene registrations, then the menu scene, whose first frame is
    // the Step at the end.
    ASSERT_TRUE(Tazzle::SavePlayerRecord(stored));
    LoadTrayData(TAZZLE_SOURCE_DIR "/data");
    plat::Localization::Load(TAZZLE_SOURCE_DIR "/data/localization");
    world_ = std::make_unique<plat::World>();
    BuildTrayObjects(*world_);
    RegisterTrayScenes(*world_);
    RegisterSampleScene(*world_);
    world_->scenes().LoadScene(kMenuScene);
    world_->Step();
  }
  bool SceneLoaded(const char* name) const {
    for (const plat::Scene* scene : world_->scenes().LoadedScenes())
      if (scene->name == name) return true;
    return false;
  }
  // Finds an object by name anywhere in the world and returns its T; the object must exist and
  // carry one.
  template <typename T>
  T& Find(const char* object) {
    plat::GameObject* o = world_->Find(object);
    EXPECT_NE(o, nullptr) << object;
    return *o->GetComponent<T>();
  }
  // Reads the text from the object's direct child "Label", not from the object itself.
  std::string Label(const char* object) {
    return world_->Find(object)->transform().Find("Label")->gameObject().GetComponent<plat::Text>()->text();
  }
  // Gives direct write access to the live record. After a plain write the tests call Raise to make
  // the screen follow, unless the next call reads the record itself, as BuyEnergy does.
  PlayerData& record() { return PlayerDataVariable::Instance()->MutableValue(); }

  // Built before any Launch, so a test's record goes to its own folder; a second Launch in the
  // same test overwrites that record.
  plat::TemporaryDataFolder folder_;
  std::unique_ptr<plat::World> world_;
};

TEST_F(HomeScreenTest, HeartsPopupFollowsTheRecord) {
  Launch(3, 3, 15);
  // The popup starts inactive, so the search has to include inactive objects.
  auto& popup = *world_->FindObjectOfType<EnergyPopup>(true);
  popup.gameObject().SetActive(true);
  world_->Step();
  int active = 0;
  for (const auto& icon : popup.energyObjs) active += icon->activeSelf() ? 1 : 0;
  EXPECT_EQ(active, 3);
  EXPECT_TRUE(popup.countDownLayer->activeSelf());
  EXPECT_TRUE(popup.btnBuy->gameObject().activeSelf());
  EXPECT_FALSE(popup.btnBuy->interactable()) << "15 coins buy no heart";
  EXPECT_FALSE(popup.btnFull->gameObject().activeSelf());
  EXPECT_EQ(Label("HomeHearts"), "3");

  // A heart costs 25 coins: 30 leaves 5, while the 15 coins above were too few and kept the button
  // from being pressed. The hearts label changes within the same call.
  record().money = 30;
  popup.BuyEnergy();
  EXPECT_EQ(record().heartCount, 4);
  EXPECT_EQ(record().money, 5);
  EXPECT_EQ(Label("HomeHearts"), "4");
  // Index 3 is the fourth heart, the one just bought. Its scale is still small right after the
  // purchase and has grown to 1 after 40 frames.
  EXPECT_LT(popup.energyObjs[3]->transform().localScale().x, 0.5f) << "the new heart pops in from 0";
  world_->RunFrames(40);
  EXPECT_NEAR(popup.energyObjs[3]->transform().localScale().x, 1.0f, 1e-3);

  // Five hearts is the full count. The countdown and the buy button go, the full button takes
  // their place, and the label reads "Full" instead of a number.
  record().heartCount = 5;
  PlayerDataVariable::Instance()->Raise();
  for (const auto& icon : popup.energyObjs) EXPECT_TRUE(icon->activeSelf());
  EXPECT_FALSE(popup.countDownLayer->activeSelf());
  EXPECT_FALSE(popup.btnBuy->gameObject().activeSelf());
  EXPECT_TRUE(popup.btnFull->gameObject().activeSelf());
  EXPECT_EQ(Label("HomeHearts"), "Full");
}

TEST_F(HomeScreenTest, CountdownAndCoinDots) {
  struct Case {
    int32_t counted;
    const char* text;
  };
  // The time left is 900 s minus the counted seconds: 100 leaves 800 s, shown as 13:20, and 899
  // leaves one second. A count past 900, such as 2000, stops at 00:00 instead of going negative.
  for (const Case& c : {Case{100, "13:20"}, Case{0, "15:00"}, Case{899, "00:01"}, Case{2000, "00:00"}})
    EXPECT_EQ(EnergyPopup::Countdown(c.counted), c.text) << c.counted;
  Launch(2, 5, 1234567);
  EXPECT_EQ(Label("HomeCoins"), "1.234.567");
  record().countStar = 12;
  PlayerDataVariable::Instance()->Raise();
  EXPECT_EQ(Label("HomeStars"), "12");
}

TEST_F(HomeScreenTest, LevelNodesAgainstTheCurrentLevel) {
  // With level 6 current, node 4 is completed, node 8 is not reached and node 6 shows the button.
  Launch(6);
  auto& four = Find<ItemLevelButton>("Level_4");
  EXPECT_TRUE(four.layerLevelCompleted->gameObject().activeSelf());
  EXPECT_FALSE(four.layerButton->gameObject().activeSelf());
  EXPECT_FALSE(four.layerNotReach->gameObject().activeSelf());
  EXPECT_EQ(four.fillProgress->value(), 1.0f);
  auto& eight = Find<ItemLevelButton>("Level_8");
  EXPECT_TRUE(eight.layerNotReach->gameObject().activeSelf());
  EXPECT_FALSE(eight.layerLevelCompleted->gameObject().activeSelf());
  EXPECT_EQ(eight.fillProgress->value(), 0.0f);
  // A connector fills up from the node below: whole up to the current level, empty past it.
  const auto fillHeight = [](const ItemLevelButton& node) {
    // The fill's real height is measured as the difference in y between its first two world
    // corners, so the check covers the drawn bar and not just the slider's value.
    const auto corners = plat::RectTransform::Of(*node.fillProgress->transform().Find("Fill")).GetWorldCorners();
    return corners[1].y - corners[0].y;
  };
  EXPECT_GT(fillHeight(four), 0.0f);
  EXPECT_FLOAT_EQ(fillHeight(eight), 0.0f);
  auto& six = Find<ItemLevelButton>("Level_6");
  EXPECT_TRUE(six.layerButton->gameObject().activeSelf());
  EXPECT_EQ(six.textLevel[0]->text(), "6");
  // Level 0 is refused and the node keeps the 6 it had.
  six.SetLevel(0);
  EXPECT_EQ(six.Level(), 6) << "no node below level 1";
}

TEST_F(HomeScreenTest, TheMapReachesALevelPastTheTable) {
  // Loaded here only to count the levels, because the record needs that number before Launch,
  // which loads the data again.
  LoadTrayData(TAZZLE_SOURCE_DIR "/data");
  const auto authored = static_cast<int32_t>(LevelContainer::Instance()->levels.size());
  Launch(authored + 3);
  // With 20 levels in the table this would look for "Level_23". The temporary string lives until
  // the end of the full expression, so the pointer stays valid during the search.
  auto& node = Find<ItemLevelButton>(("Level_" + std::to_string(authored + 3)).c_str());
  EXPECT_TRUE(node.layerButton->gameObject().activeSelf());
}

TEST_F(HomeScreenTest, FirstSceneTakesANewPlayerIntoTheLevel) {
  Launch(2);
  // Three frames give a scene switch time to happen, so the menu still being loaded means none was
  // asked for.
  world_->RunFrames(3);
  EXPECT_TRUE(SceneLoaded(kMenuScene)) << "from level 2 the home screen stays";
  EXPECT_FALSE(GlobalCanvas::InstanceRaw()->blackPanel->activeSelf());

  // The first world and its assets must be gone before the second Launch builds new ones.
  world_.reset();
  plat::AssetDatabase::Clear();
  Launch(1);
  // The switch may already be finished after Launch's single step, so either the cover is still up
  // or the level scene is loaded.
  EXPECT_TRUE(GlobalCanvas::InstanceRaw()->blackPanel->activeSelf() || SceneLoaded(kSampleScene));
  world_->RunFrames(3);
  EXPECT_TRUE(SceneLoaded(kSampleScene));
  EXPECT_FALSE(SceneLoaded(kMenuScene));
  EXPECT_FALSE(GlobalCanvas::InstanceRaw()->blackPanel->activeSelf()) << "the board lifts the cover";
}

TEST_F(HomeScreenTest, MusicControllerFollowsTheSetting) {
  Launch(2);
  GameManager& manager = *GameManager::InstanceRaw();
  manager.music->SetValue(false);
  plat::GameObject& object = *world_->CreateGameObject("Music");
  // The object stays inactive while it is put together, so isMusic and the volume of 0.7 are set
  // before the controller becomes active.
  object.SetActive(false);
  object.AddComponent<plat::AudioSource>()->SetVolume(0.7f);
  auto* controller = object.AddComponent<Tazzle::SoundController>();
  controller->isMusic = true;
  object.SetActive(true);
  EXPECT_EQ(controller->Source()->volume(), 0.0f);
  // The volume returns to the source's own 0.7, not to 1, so the controller has to remember it
  // while the music is off.
  manager.music->SetValue(true);
  EXPECT_FLOAT_EQ(controller->Source()->volume(), 0.7f);
  manager.sound->SetValue(false);
  EXPECT_FLOAT_EQ(controller->Source()->volume(), 0.7f) << "a music source ignores the sound setting";
}

}  // namespace
}  // namespace Qorv::Loftra
