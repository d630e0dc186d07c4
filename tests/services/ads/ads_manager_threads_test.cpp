// The ad SDK's worker delivering callbacks of every kind on its own thread
// while the main loop asks for ads: every closure runs on the main thread,
// in a late step.
#include <gtest/gtest.h>

#include <thread>

#include "platform/audio/audio_listener.h"
#include "services/ads/ads_manager.h"
#include "support/ad_rig.h"

namespace Qorv::Loftra {
namespace {

TEST(AdsThreads, AFreeRunningWorkerHandsEveryCallbackToTheMainThread) {
  plat::World world;
  AdsManager& ads = plat::test::ReadyAds(world, {{"ads.threads", "free"},
                                                 {"ads.interstitial.loads", "fail:NoFill,ok"},
                                                 {"ads.rewarded.loads", "fail:NetworkError,ok"},
                                                 {"ads.countdown", "0.2"},
                                                 {"ads.auto_close", "0"}});
  const std::thread::id mainThread = std::this_thread::get_id();
  int rewards = 0, inters = 0;
  bool offThread = false;
  for (int frame = 0; frame < 1500; ++frame) {
    if (frame % 60 == 0) ads.ShowRewardVideo([&] {
        offThread |= std::this_thread::get_id() != mainThread;
        ++rewards;
      }, "Revive");
    if (frame % 90 == 45) {
      ads.doneAdsInterval = true;
      ads.ShowAdUnit([&] {
        offThread |= std::this_thread::get_id() != mainThread;
        ++inters;
      }, "Win", true);
    }
    world.Step();
  }
  plat::sdk::Sdk::Get().adsSimulator().Flush();
  world.Step();
  EXPECT_FALSE(offThread);
  EXPECT_GT(rewards, 3);
  EXPECT_GT(inters, 3);
  EXPECT_GT(plat::sdk::Sdk::Get().analyticsSimulator().Events("paid_ad_impression").size(), 3u);
}

}  // namespace
}  // namespace Qorv::Loftra
