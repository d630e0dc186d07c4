// The daily-reward box in a window: a click on Claim takes day 1, and the
// box then paints its countdown where the claim buttons were.
#include <gtest/gtest.h>

#include "board/level_data/level_data_loader.h"
#include "desktop/support/desktop_fixture.h"
#include "framework/core/bootstrap_objects.h"
#include "meta/daily_reward/box_daily_reward.h"
#include "meta/daily_reward/panel_claim_reward.h"
#include "meta/shell/shell_objects.h"
#include "platform/assets/asset_database.h"
#include "platform/input/input_script.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/time/device_clock.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace plat::desktop::testing {
namespace {

// Runs the daily-reward box in the desktop app under a manual clock, taps through a claim by
// script, and checks the saved day, the countdown's text and the painted pixels. SetUp replaces
// the clock before the base fixture starts, and clears the asset database before loading the data
// and building the shell objects. TearDown goes the other way: the base fixture first, then the
// assets, then the previous clock.
class DailyRewardWindowTest : public DesktopFixture {
 protected:
  void SetUp() override {
    SystemTime start;
    ASSERT_TRUE(ParseLocalDateTime("2027-03-01T09:00:00", start));
    previous_clock = DeviceClock::Set(std::make_shared<ManualDeviceClock>(start));
    DesktopFixture::SetUp();
    AssetDatabase::Clear();
    Qorv::Tazzle::LoadLevelData(TAZZLE_SOURCE_DIR "/data");
    Qorv::Tazzle::LoadDailyRewardData(TAZZLE_SOURCE_DIR "/data");
    World::ConstructionScope scope(*world);
    VeltoEngine::Core::BootstrapObjects objects;
    Qorv::Tazzle::AddShellObjects(objects);
    objects.Build(*world);
  }
  void TearDown() override {
    DesktopFixture::TearDown();
    AssetDatabase::Clear();
    DeviceClock::Set(previous_clock);
  }

  static Vec2 Centre(const GameObject& object) {
    const auto corners = object.GetComponent<RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 lie diagonally, so their mean is the middle; y is then moved by 30. Corners
    // (100, 200) and (300, 260) give (200, 260).
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f + 30};
  }

  TemporaryDataFolder folder;
  std::shared_ptr<DeviceClock> previous_clock;
};

TEST_F(DailyRewardWindowTest, AClickOnClaimTakesTheDayAndTheCountdownIsPainted) {
  ASSERT_TRUE(RunFrames(2));
  Qorv::Tazzle::BoxDailyReward* box = Qorv::Tazzle::BoxDailyReward::Find();
  ASSERT_NE(box, nullptr);
  box->Show();
  ASSERT_TRUE(RunFrames(30));  // past the pop-in
  const Vec2 countdownCaption = Centre(*box->bgTimeCountdown);
  const Color countdownColour{0.1f, 0.11f, 0.16f, 1};
  // The same point is sampled before and after the claim, so the later match cannot come from a
  // colour that was there all along.
  EXPECT_GT(ColorDistance(PixelAt(countdownCaption + Vec2{-140, 0}), countdownColour), 10) << "no countdown yet";

  const InputScript script = ParseInputScript("0 tap Claim\n0.5 tap ClaimRewardClose\n");
  ASSERT_TRUE(script.ok());
  app->PlayScript(script.events);
  // The frames must reach past the second tap at 0.5 s, which closes the claim panel.
  ASSERT_TRUE(RunFrames(60));
  // With 0 as the default, a claim that saved nothing fails here as well.
  EXPECT_EQ(SaveStore::Load(Qorv::Tazzle::kSaveDailyRewardKey, 0), 2);
  EXPECT_FALSE(box->panelClaimReward->IsActive());
  EXPECT_EQ(box->txtTimeCountdown->text(), "24:00:00");
  EXPECT_LE(ColorDistance(PixelAt(countdownCaption + Vec2{-140, 0}), countdownColour), 3) << "the countdown's box";
}

}  // namespace
}  // namespace plat::desktop::testing
