// The free-coins button on a manual clock: available at launch, the grant,
// the 15-minute countdown, the clock set back, and no grant without an ad.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "meta/free_coins/coin_free.h"
#include "meta/shell/game_manager.h"
#include "meta/support/launch_world.h"
#include "platform/log/log.h"
#include "platform/storage/save_store.h"
#include "platform/time/device_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/ads/ads_manager_api.h"

namespace Qorv::Tazzle {
namespace {

using std::chrono::seconds;

// Launches the shell on a clock that moves only when a test moves it, then opens the home scene
// with the free-coins button. The tests change the time and run frames as separate steps, as the
// label is redrawn by a frame.
class FreeCoins : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = std::make_shared<plat::ManualDeviceClock>(std::chrono::sys_days{std::chrono::year{2027} / 3 / 1} +
                                                       std::chrono::hours{9});
    // Installed before the launch world is built, so that everything in it reads the manual clock
    // from its first frame. The old clock is kept for TearDown.
    previous_ = plat::DeviceClock::Set(clock_);
    ADSManagerAPI::DevMove = true;  // every rewarded request is granted at once
    world_ = std::make_unique<testing::LaunchWorld>(ShellStart::kDirect);
    // The time of the last grant is saved and could come from an earlier test. The minimum value
    // means none was taken, and it must be in place before the scene is loaded for the button to
    // start on offer.
    GameManager::SetCoinFreeLastTime(plat::DateTime::MinValue());  // a new run
    world_->world().scenes().LoadScene("Home", plat::LoadSceneMode::Additive);
    world_->Frames(2);
  }
  void TearDown() override {
    GameManager::SetCoinFreeLastTime(plat::DateTime::MinValue());
    // The world goes first, while the ad switch and the manual clock are still in place; only then
    // is the global state put back.
    world_.reset();
    ADSManagerAPI::DevMove = false;
    plat::DeviceClock::Set(previous_);
  }

  CoinFree& coins() { return *world_->world().FindObjectOfType<CoinFree>(); }
  std::string Label() { return coins().time->text(); }
  bool Available() { return coins().button->interactable(); }
  int32_t Money() { return Loftra::PlayerDataVariable::Money(); }
  // Moves the clock and runs one frame, in that order, so that the label has caught up on return.
  void Pass(int64_t secs) {
    clock_->Advance(seconds(secs));
    world_->Frames(1);
  }

  std::shared_ptr<plat::ManualDeviceClock> clock_;
  std::shared_ptr<plat::DeviceClock> previous_;
  std::unique_ptr<testing::LaunchWorld> world_;
};

TEST_F(FreeCoins, AGrantCountsDownFifteenMinutesThenOffersTheNext) {
  EXPECT_EQ(Label(), "FREE");
  EXPECT_TRUE(Available());
  const int32_t before = Money();
  coins().Watch();
  // Frames do not move the manual clock, so the countdown still reads a full 15:00 afterwards and
  // the saved time equals now.
  world_->Frames(30);  // the reward's completion follows the ad
  EXPECT_EQ(Money(), before + 50);
  EXPECT_EQ(Label(), "15:00");
  EXPECT_FALSE(Available());
  EXPECT_EQ(plat::SaveStore::Load(kCoinFreeTimeKey, plat::DateTime::MinValue()), plat::DateTime::Now());
  EXPECT_EQ(plat::SaveStore::Load("Main", Loftra::PlayerData{}).money, before + 50) << "the coins are saved";

  // The wait is 900 s. After 835 s there are 65 s left, shown as 01:05, and 64 s later there is
  // one.
  Pass(900 - 65);
  EXPECT_EQ(Label(), "01:05");
  Pass(64);
  EXPECT_EQ(Label(), "00:01");
  // Half a second is left. The label drops the fraction and reads 00:00, yet the button must stay
  // closed until the full 900 s have passed.
  clock_->SetUtcNow(clock_->UtcNow() + std::chrono::milliseconds(500));
  world_->Frames(1);
  EXPECT_EQ(Label(), "00:00");
  EXPECT_FALSE(Available());
  clock_->SetUtcNow(clock_->UtcNow() + std::chrono::milliseconds(500));
  world_->Frames(1);
  EXPECT_EQ(Label(), "FREE");
  EXPECT_TRUE(Available()) << "in the same frame";
}

TEST_F(FreeCoins, TheClockSetBackNeverShowsMoreThanFifteenMinutes) {
  coins().Watch();
  world_->Frames(30);
  plat::LogCapture log;
  // The saved time now lies 3600 s ahead, which would make the wait 4500 s, or 75 minutes. Instead
  // the saved time is moved to now, with one log line, and a full 900 s wait begins.
  clock_->Advance(-seconds(3600));
  world_->Frames(1);
  EXPECT_EQ(Label(), "15:00");
  EXPECT_EQ(log.Count("taken after now"), 1u);
  EXPECT_EQ(plat::SaveStore::Load(kCoinFreeTimeKey, plat::DateTime::MinValue()), plat::DateTime::Now());
  Pass(900);
  EXPECT_EQ(Label(), "FREE");
}

TEST_F(FreeCoins, NoAdGrantedChangesNothing) {
  ADSManagerAPI::DevMove = false;  // no ads manager in this world: no rewarded ad is shown
  const int32_t before = Money();
  coins().Watch();
  world_->Frames(60);
  EXPECT_EQ(Money(), before);
  EXPECT_EQ(Label(), "FREE");
  EXPECT_TRUE(Available());
  // The fallback is now and not the minimum, so a missing entry would fail the check: the minimum
  // saved by SetUp must still be there.
  EXPECT_EQ(plat::SaveStore::Load(kCoinFreeTimeKey, plat::DateTime::Now()), plat::DateTime::MinValue());
}

}  // namespace
}  // namespace Qorv::Tazzle
