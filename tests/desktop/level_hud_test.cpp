// Level 9 (every booster open, all in stock) with its HUD in the window: the level label, the four booster
// buttons and a combo text drawn over the board; a click on the clear
// booster, sent through SDL's event queue, which spends one of its stock and
// whose particles fly from the button towards the chosen box; the top bar's
// counters, and a click on its gear that opens the level settings panel.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "board/elements/box_coffee_behavior.h"
#include "board/elements/slot_bar.h"
#include "board/level_data/booster_type.h"
#include "board/level_data/level_data_loader.h"
#include "board/level_manager.h"
#include "board/level_scene/mugvale_scene.h"
#include "desktop/support/desktop_fixture.h"
#include "meta/hud/booster_button.h"
#include "meta/hud/homing_request.h"
#include "meta/hud/hud_layout.h"
#include "meta/hud/hud_manager.h"
#include "meta/player_record/player_data_variable.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/fx/particle_system.h"
#include "platform/input/input_script.h"
#include "platform/input/ui_hit_registry.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace plat::desktop::testing {
namespace {

using Qorv::Tazzle::HUDManager;
using Qorv::Tazzle::LevelManager;

// Plays level 9 in a window with the HUD built into the level scene, and checks it by reading
// pixels and by sending clicks. SetUp stores the player record and level number before loading the
// scene, and each test first runs the frames that take it past the locked start. HudObject finds
// widgets by path, CentreOf gives the point to click and PixelsLike measures how much of a colour
// is drawn in a widget. The clear booster test follows one effect from the click to the box
// landing on the bar.
constexpr int kFramesAfterStart = 150;  // input is released 2 s in
constexpr int32_t kLevel = 9;          // the last booster opens here

class LevelHudTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so this check keeps the
    // rest from running on a window or world that was not made.
    if (HasFatalFailure()) return;
    auto data = std::make_shared<const Qorv::Tazzle::LevelDataSet>(
        Qorv::Tazzle::LoadLevelData(std::string(TAZZLE_SOURCE_DIR) + "/data"));
    Qorv::Tazzle::LevelSceneObjects hud;
    Qorv::Tazzle::AddHudObjects(hud);
    // The HUD objects are moved into the registration, so they are built along with the scene, and
    // hud must not be used after this.
    Qorv::Tazzle::RegisterMugvaleScene(*world, data, std::move(hud));
    Qorv::Loftra::PlayerData player;
    player.currentLevel = kLevel;
    // Every booster type gets a stock of 9, which is where the 8 left after one use comes from.
    for (Qorv::Tazzle::BoosterType type : Qorv::Tazzle::kBoosterTypes)
      player.Boosters.push_back({static_cast<int32_t>(type), 9});
    AssetDatabase::GetOrCreate<Qorv::Loftra::PlayerDataVariable>(Qorv::Loftra::kPlayerDataAsset)->SetRawValue(player);
    AssetDatabase::GetOrCreate<IntVariable>(Qorv::Tazzle::kCurrentLevelAsset)->SetValue(kLevel);
    // Loaded last, so that the record and the level number are already in place when the scene
    // starts.
    world->scenes().LoadScene(Qorv::Tazzle::kMugvaleScene);
  }

  // The path is relative to the HUD manager's object, which must exist, so this is called after
  // the scene has run. A wrong path records a failure and returns the manager's own object, which
  // keeps the reference valid and lets the test go on.
  static GameObject& HudObject(const std::string& path) {
    Transform* found = HUDManager::Instance()->transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found ? found->gameObject() : HUDManager::Instance()->gameObject();
  }
  // The object must have an aim point, as the result is dereferenced directly.
  static Vec2 CentreOf(const GameObject& object) { return *UiHitRegistry::Get().AimPoint(object); }

  // Pixels inside the object's rect (a few pixels in from its edges) within
  // `tolerance` of `colour`.
  int PixelsLike(const GameObject& object, Color colour, int tolerance) const {
    const Vec2 centre = CentreOf(object);
    const Vec2 size = object.GetComponent<RectTransform>()->sizeDelta();
    int n = 0;
    // Steps of 2 both ways read about a quarter of the pixels, so the result counts samples. A 100
    // by 40 rect gives 47 columns and 17 rows, at most 799.
    for (float y = centre.y - size.y * 0.5f + 3; y < centre.y + size.y * 0.5f - 3; y += 2)
      for (float x = centre.x - size.x * 0.5f + 3; x < centre.x + size.x * 0.5f - 3; x += 2)
        n += ColorDistance(PixelAt({x, y}), colour) <= tolerance;
    return n;
  }
};

TEST_F(LevelHudTest, TheLevelLabelTheFourBoostersAndAComboTextAreDrawnOverTheBoard) {
  ASSERT_TRUE(RunFrames(kFramesAfterStart));
  // Changing the combo asset is all the test does to bring up the combo text; the HUD makes it in
  // response.
  AssetDatabase::GetOrCreate<IntVariable>(Qorv::Tazzle::kCurrentComboAsset)->SetValue(2);
  ASSERT_TRUE(RunFrames(20));  // the combo text has typed itself out and popped in

  GameObject& label = HudObject("Content/TopLayer/LevelText");
  EXPECT_EQ(label.GetComponent<Text>()->text(), "LEVEL 9");
  EXPECT_GT(PixelsLike(label, Color::White(), 40), 20) << "the label's letters";
  for (const char* name : {"Booster_SORT_LINE", "Booster_REFRES_BOX", "Booster_CLEAR", "Booster_MEGA_CLEAR"}) {
    GameObject& button = HudObject(std::string("Content/TopLayer/BoosterBar/") + name);
    // The expected fill is read from the button's own image, so one loop serves buttons of
    // different colours. Its tolerance is a tight 6, while the letters get 40 because their
    // smoothed edges blend with what lies behind.
    const Color fill = button.GetComponent<Image>()->color();
    EXPECT_GT(PixelsLike(button, fill, 6), 500) << name << " is drawn in its colour";
    EXPECT_GT(PixelsLike(button, Color::White(), 40), 5) << name << " shows its name";
  }
  // The wait above has to be long enough for the text to appear but short enough that it still
  // exists here.
  GameObject* combo = HUDManager::Instance()->lastComboText.Get();
  ASSERT_NE(combo, nullptr);
  EXPECT_GT(PixelsLike(*combo, combo->GetComponent<Text>()->color(), 40), 20) << "the combo text's letters";
}

TEST_F(LevelHudTest, AClickOnTheClearBoosterFliesItsParticlesFromTheButtonTowardsTheChosenBox) {
  ASSERT_TRUE(RunFrames(kFramesAfterStart));
  GameObject& button = HudObject("Content/TopLayer/BoosterBar/Booster_CLEAR");
  const Vec2 from = CentreOf(button);
  // Script times are on the unscaled clock, so the click is set slightly ahead of now: at 2.5 s
  // the line starts with 2.55.
  const InputScript script = ParseInputScript(std::to_string(world->time().unscaled_time + 0.05) + " click " +
                                              std::to_string(from.x) + " " + std::to_string(from.y) + "\n");
  ASSERT_TRUE(script.ok());
  app->PlayScript(script.events);
  ASSERT_TRUE(RunFrames(20));

  // Held as a Ref and not as a raw pointer, because the test later checks that it turns empty once
  // the effect is destroyed.
  const Ref<Qorv::Tazzle::HomingRequest> request = button.GetComponentInChildren<Qorv::Tazzle::HomingRequest>();
  ASSERT_TRUE(request) << "the click raised the clear booster and its homing effect";
  const auto clear = static_cast<int32_t>(Qorv::Tazzle::BoosterType::CLEAR);
  const auto record = AssetDatabase::GetOrCreate<Qorv::Loftra::PlayerDataVariable>(Qorv::Loftra::kPlayerDataAsset);
  EXPECT_EQ(record->Value().FindBooster(clear)->count, 8) << "one of the stock of 9 is spent";
  EXPECT_EQ(button.GetComponent<Qorv::Tazzle::BoosterButton>()->quantity->text(), "8");
  // The request's first child marks the target. Its position is copied, so it can still be
  // compared with after the marker moves or goes.
  const Vec3 target = request->transform().GetChild(0)->position();
  ParticleSystem* particles = request->GetComponentInChildren<ParticleSystem>();
  ASSERT_GT(particles->particleCount(), 0);
  const auto nearest = [&] {
    float best = std::numeric_limits<float>::max();
    // With no particles left this returns the largest float, so the later check for a shorter
    // distance fails instead of passing by accident.
    for (const auto& p : particles->particles()) best = std::min(best, (p.position - target).Length());
    return best;
  };
  const float start = (Vec3(from.x, from.y, 0) - target).Length();
  const float early = nearest();
  // An upper bound with 40 to spare for the spread of the particles: the closest one may be nearer
  // to the box than the button is, but not much farther.
  EXPECT_LT(early, start + 40) << "the particles leave from the button";
  // One of the dots is drawn in the effect's colour.
  int drawn = 0;
  // Particle positions serve directly as screen pixels here. One match is enough, since dots can
  // overlap or fade.
  for (const auto& p : particles->particles()) drawn += ColorDistance(PixelAt(p.position.xy()), p.startColor) <= 40;
  EXPECT_GT(drawn, 0);

  ASSERT_TRUE(RunFrames(30));
  // The gap must shrink by more than a fifth: from 300 it has to fall below 240.
  EXPECT_LT(nearest(), early * 0.8f) << "they close in on the box";
  // From here on the effect may be destroyed, so particles and nearest() are not used again.
  ASSERT_TRUE(RunFrames(120));
  EXPECT_FALSE(request) << "the effect is gone with its particles";
  int boosterBoxes = 0;
  for (const auto& slot : LevelManager::InstanceRaw()->posSlot) {
    // Slots without a box give null and count as nothing, so exactly one booster box must stand on
    // the whole bar.
    const Qorv::Tazzle::BoxCoffeeBehavior* box = slot ? slot->BoxCoffeeBehavior() : nullptr;
    boosterBoxes += box && box->IsBoosterBox;
  }
  EXPECT_EQ(boosterBoxes, 1) << "the chosen box landed on the bar as the booster box";
}

TEST_F(LevelHudTest, TheTopBarDrawsTheCountersAndAClickOnItsGearOpensTheLevelSettings) {
  ASSERT_TRUE(RunFrames(kFramesAfterStart));
  for (const char* name : {"TextMoney", "TextStar"})
    EXPECT_GT(PixelsLike(HudObject(std::string("Content/TopBar/") + name), Color::White(), 40), 5) << name;
  GameObject& panel = HudObject("Content/PanelSettingLevel");
  // Checked before the click, so that the panel being active at the end can only come from what
  // happened after this point.
  EXPECT_FALSE(panel.activeInHierarchy());
  const Vec2 gear = CentreOf(HudObject("Content/TopLayer/HudSettings"));
  const InputScript script = ParseInputScript(std::to_string(world->time().unscaled_time + 0.05) + " click " +
                                              std::to_string(gear.x) + " " + std::to_string(gear.y) + "\n");
  ASSERT_TRUE(script.ok());
  app->PlayScript(script.events);
  // Leaves time for the click, due 0.05 s ahead, to pass through the event queue and for the panel
  // to open.
  ASSERT_TRUE(RunFrames(30));
  EXPECT_TRUE(panel.activeInHierarchy()) << "the click reached the gear";
}

}  // namespace
}  // namespace plat::desktop::testing
