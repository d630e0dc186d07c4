// The launch loader: the progress label through both halves of the launch,
// the hidden home root, the loader's removal, and the loading-screen events
// against the moment the analytics platform is ready.
#include "meta/shell/loading_scene.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "meta/shell/home_scene.h"
#include "meta/shell/transition_loading.h"
#include "meta/support/launch_world.h"
#include "platform/log/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {
namespace {

using testing::LaunchWorld;

// Steps the launch loader one frame at a time and compares its label, bar and analytics events
// with the expected course of the launch. Apart from the rounding test, which calls PercentText()
// directly, the tests create a LaunchWorld and reach the loader through InstanceRaw(), which turns
// null once the loader has removed itself. Load durations and the canvas scale are set before the
// first frame, since they decide what the loader shows from then on.
TEST(LoadingScene, PercentRoundsHalvesToEven) {
  struct Case {
    double value;
    const char* text;
  };
  // 2.5 and 3.5 are both ties and go to the even neighbours 2 and 4, while 2.51 is past the tie
  // and gives 3. -0.4 must read "0%", without a minus sign.
  for (const Case& c : {Case{0, "0%"}, Case{2.5, "2%"}, Case{3.5, "4%"}, Case{2.51, "3%"}, Case{49.5, "50%"},
                        Case{100, "100%"}, Case{-0.4, "0%"}})
    EXPECT_EQ(LoadingScene::PercentText(c.value), c.text) << c.value;
}

TEST(LoadingScene, CountsThroughHomeThenTheLevelAndRemovesItself) {
  LaunchWorld launch;
  launch.world().scenes().SetLoadDuration(1.0);  // each scene takes a second to load
  std::vector<std::string> labels;
  // The limit of 400 frames turns a loader that never finishes into a failure instead of an
  // endless loop.
  for (int frame = 0; frame < 400 && LoadingScene::InstanceRaw(); ++frame) {
    launch.Frames(1);
    // Fetched again after the step, because that very frame may have removed the loader.
    const LoadingScene* loader = LoadingScene::InstanceRaw();
    if (!loader) break;
    const std::string label = loader->percent->text();
    const double shown = std::stod(label);
    if (shown < 100) {
      // Rounding moves the label at most 0.5 from the bar, and the last thousandth allows for
      // float error. A fill of 0.074 shows "7%", which is 0.4 away.
      EXPECT_NEAR(loader->progress->fillAmount() * 100, shown, 0.501) << label;
    }
    // Only changes are kept, so a label that stands for many frames appears once.
    if (labels.empty() || labels.back() != label) labels.push_back(label);
  }
  ASSERT_FALSE(LoadingScene::InstanceRaw()) << "the loader removes itself";

  std::vector<std::string> expected;
  // The gaps are part of the expectation: the label jumps from 45 to 50 when the home half ends,
  // and from 55 to 100 when the level is in.
  for (int percent = 0; percent <= 45; ++percent) expected.push_back(std::to_string(percent) + "%");
  for (int percent = 50; percent <= 55; ++percent) expected.push_back(std::to_string(percent) + "%");
  expected.push_back("100%");
  EXPECT_EQ(::testing::PrintToString(labels), ::testing::PrintToString(expected)) << "home to 0.9 of 50, then 5 per second from 50 for the level's second";

  EXPECT_EQ(launch.Scenes(), (std::vector<std::string>{"Bootstrap", "Home", "Mugvale"}));
  ASSERT_TRUE(TransitionLoading::homeObject());
  EXPECT_FALSE(TransitionLoading::homeObject()->activeSelf()) << "the home root is hidden";
  EXPECT_EQ(TransitionLoading::lastScene(), "Mugvale");
  EXPECT_EQ(plat::Preferences::GetInt(kSessionPreference), 1) << "the home screen's first enabling counts";
}

TEST(LoadingScene, SendsTheLoadScreenEventsOnlyWhileItRuns) {
  struct Case {
    const char* name;
    int readyAtFrame;  // -1: never
    int starts;
    int ends;
  };
  // The launch takes about a second and a half with these load durations.
  for (const Case& c : {Case{"ready before the level has loaded", 30, 2, 1}, Case{"never ready", -1, 1, 0},
                        Case{"ready after the loader is gone", 200, 1, 0}}) {
    SCOPED_TRACE(c.name);
    LaunchWorld launch;
    launch.world().scenes().SetLoadDuration(0.7);
    int secondStartFrame = -1;
    int endFrame = -1;
    for (int frame = 0; frame < 260; ++frame) {
      // Set before the step, so this frame already runs with analytics ready. The loop goes on
      // well past frame 200 to give the late case its chance.
      if (frame == c.readyAtFrame) launch.manager().analyticsIsReady = true;
      launch.Frames(1);
      if (secondStartFrame < 0 && launch.LoadScreenEvents("start") == 2) secondStartFrame = frame;
      if (endFrame < 0 && launch.LoadScreenEvents("end") == 1) endFrame = frame;
    }
    EXPECT_FALSE(LoadingScene::InstanceRaw());
    // One start is counted even if analytics never becomes ready. The second start and the end
    // need it ready while the loader still exists.
    EXPECT_EQ(launch.LoadScreenEvents("start"), c.starts);
    EXPECT_EQ(launch.LoadScreenEvents("end"), c.ends);
    if (c.ends == 1) {
      EXPECT_EQ(endFrame, secondStartFrame + 1) << "the end one frame after the second start";
    }
  }
}

TEST(LoadingScene, ACanvasScaleOfZeroLeavesTheBarUnscaled) {
  // A scale of 2 is undone by 1 / 2 = 0.5 on the bar's parent. Zero and infinity have no usable
  // inverse, so the parent stays at 1 and one line is logged.
  for (float scale : {0.0f, std::numeric_limits<float>::infinity(), 2.0f}) {
    SCOPED_TRACE(scale);
    LaunchWorld launch;
    LoadingScene* loader = LoadingScene::InstanceRaw();
    ASSERT_TRUE(loader);
    loader->transform().SetLocalScale({scale, scale, scale});
    plat::LogCapture log;
    launch.Frames(1);
    const float expected = scale == 2.0f ? 0.5f : 1.0f;
    EXPECT_FLOAT_EQ(loader->progress->transform().parent()->localScale().x, expected);
    EXPECT_EQ(log.Count("leaves the bar unscaled"), scale == 2.0f ? 0u : 1u);
  }
}

}  // namespace
}  // namespace Qorv::Tazzle
