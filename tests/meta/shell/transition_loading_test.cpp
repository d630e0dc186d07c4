// Switches between the home screen and the level scenes: where each request
// leads, what is ignored, and that at most one level scene is ever loaded.
#include "meta/shell/transition_loading.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "meta/shell/home_scene.h"
#include "meta/shell/loading_scene.h"
#include "meta/shell/global_canvas.h"
#include "meta/support/launch_world.h"
#include "platform/log/log.h"
#include "platform/storage/preferences.h"

namespace Qorv::Tazzle {
namespace {

using testing::LaunchWorld;
using Scenes = std::vector<std::string>;

// Plays scene requests against a launched world and checks which scenes end up loaded, whether the
// home screen is visible and what becomes of requests that cannot be served. LoadScene() only
// starts a switch; the work is spread over later frames, so the tests step the world until
// IsBusy() clears or the launch settles. The main test is driven by a table of cases and steps,
// and the others take up bad requests, overlapping ones, taps during a switch and a world with no
// transition. HomeShown() is false both for a hidden home root and for none at all.
bool HomeShown() {
  const plat::GameObject* home = TransitionLoading::homeObject().Get();
  return home && home->activeInHierarchy();
}

// One request and the state expected once it has finished. Steps of a case run in the same world,
// so each starts where the one before ended.
struct Step {
  const char* request;  // "Play": the home screen's play button
  Scenes scenes;        // loaded afterwards
  bool homeShown;
  const char* lastScene;
};

// The listed level scenes are the ones this case's world is given. Leaving "Mugvale 1" out is how
// a case tests automation without its scene.
struct Case {
  const char* name;
  ShellStart start;
  std::initializer_list<const char*> levelScenes;
  bool automation;
  std::vector<Step> steps;
};

TEST(TransitionLoading, SwitchesAsTheFlowAsks) {
  // Scenes are compared as ordered lists, with the newly loaded level last.
  const Scenes level{"Bootstrap", "Home", "Mugvale"};
  const Scenes home{"Bootstrap", "Home"};
  const Case cases[] = {
      {"exit to home, then play",
       ShellStart::kLaunch,
       {"Mugvale"},
       false,
       {{"Home", home, true, "Home"}, {"Play", level, false, "Mugvale"}}},
      {"retry reloads the level behind the hidden home screen",
       ShellStart::kLaunch,
       {"Mugvale"},
       false,
       {{"Mugvale", level, false, "Mugvale"}, {"Mugvale", level, false, "Mugvale"}}},
      {"automation without the auto-play scene stays home",
       ShellStart::kLaunch,
       {"Mugvale"},
       true,
       {{"Home", home, true, "Home"}, {"Play", home, true, "Home"}}},
      {"automation plays the auto-play copy, which a later switch unloads",
       ShellStart::kLaunch,
       {"Mugvale", "Mugvale 1"},
       true,
       {{"Home", home, true, "Home"},
        {"Play", {"Bootstrap", "Home", "Mugvale 1"}, false, "Mugvale 1"},
        {"Mugvale", level, false, "Mugvale"},
        {"Mugvale 1", {"Bootstrap", "Home", "Mugvale 1"}, false, "Mugvale 1"},
        {"Home", home, true, "Home"}}},
      {"exit after a direct start loads the home scene",
       ShellStart::kDirect,
       {"Mugvale"},
       false,
       {{"Home", {"Bootstrap", "Home"}, true, "Home"}, {"Play", {"Bootstrap", "Home", "Mugvale"}, false, "Mugvale"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, so no scene or switch carries over from the last one.
    LaunchWorld launch(c.start, c.levelScenes);
    // A direct start brings up neither home nor level by itself. With only the level added here,
    // the first request for "Home" has to load the home scene instead of showing a hidden one.
    if (c.start == ShellStart::kDirect) launch.world().scenes().LoadScene("Mugvale", plat::LoadSceneMode::Additive);
    launch.Settle();
    // Written after the launch has settled and before the first step, in time for Play() to find
    // it.
    plat::Preferences::SetInt(kAutomationPreference, c.automation ? 1 : 0);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.request);
      const std::string request = step.request;
      if (request == "Play") {
        ASSERT_TRUE(HomeScene::InstanceRaw());
        // Play() takes no scene name and picks one itself: with automation on it goes for "Mugvale
        // 1", otherwise for "Mugvale".
        HomeScene::InstanceRaw()->Play();
      } else {
        TransitionLoading::LoadScene(request);
      }
      // Busy from the moment of the request, even for a "Play" that ends up back at home. Without
      // this the loop below could be skipped unnoticed.
      EXPECT_TRUE(TransitionLoading::IsBusy());
      for (int frame = 0; frame < 300 && TransitionLoading::IsBusy(); ++frame) {
        launch.Frames(1);
        // Checked after every frame, since a reload that brought in the new level before dropping
        // the old one would show two only in between.
        EXPECT_LE(launch.LevelScenesLoaded(), 1);
      }
      EXPECT_FALSE(TransitionLoading::IsBusy());
      EXPECT_EQ(launch.Scenes(), step.scenes);
      EXPECT_EQ(HomeShown(), step.homeShown);
      EXPECT_EQ(TransitionLoading::lastScene(), step.lastScene);
      EXPECT_FALSE(TransitionLoading::Instance()->container->IsActive()) << "the overlay closes";
    }
  }
}

TEST(TransitionLoading, AnUnregisteredSceneIsOneErrorAndNoChange) {
  LaunchWorld launch;
  launch.Settle();
  plat::LogCapture log;
  TransitionLoading::LoadScene("Nowhere");
  launch.Settle();
  EXPECT_EQ(log.Count("no scene named Nowhere"), 1u);
  // The state the launch ended in: the level loaded and home hidden.
  EXPECT_EQ(launch.Scenes(), (Scenes{"Bootstrap", "Home", "Mugvale"}));
  EXPECT_FALSE(HomeShown());
  EXPECT_EQ(TransitionLoading::lastScene(), "Mugvale");
  // The overlay may still be fading when the world has settled, so it gets another half second.
  launch.Run(0.5);
  EXPECT_FALSE(TransitionLoading::Instance()->container->gameObject().activeSelf()) << "the overlay has closed";
}

TEST(TransitionLoading, ARequestWhileTheLoaderOrASwitchRunsIsIgnored) {
  LaunchWorld launch;
  // One frame in, the launch loader exists and is far from done.
  launch.Frames(1);
  ASSERT_TRUE(LoadingScene::InstanceRaw());
  plat::LogCapture log;
  TransitionLoading::LoadScene("Home");
  EXPECT_EQ(log.Count("ignored while another switch runs"), 1u) << "the launch loader is running";
  launch.Settle();

  TransitionLoading::LoadScene("Mugvale");
  // Far enough in to be in the middle of the switch, which must still be running for the next two
  // requests to be dropped.
  launch.Frames(40);
  TransitionLoading::LoadScene("Mugvale");
  TransitionLoading::LoadScene("Home");
  // The capture has been running since the launch, so this is the one refusal from before plus
  // two.
  EXPECT_EQ(log.Count("ignored while another switch runs"), 3u);
  for (int frame = 0; frame < 300 && TransitionLoading::IsBusy(); ++frame) {
    launch.Frames(1);
    EXPECT_LE(launch.LevelScenesLoaded(), 1);
  }
  // Had the request for "Home" been queued instead of dropped, the level would be gone and home
  // shown by now.
  EXPECT_EQ(launch.Scenes(), (Scenes{"Bootstrap", "Home", "Mugvale"}));
  EXPECT_FALSE(HomeShown());
}

TEST(TransitionLoading, TheOverlayTakesEveryTapDuringASwitch) {
  LaunchWorld launch;
  launch.Settle();
  launch.TapCentre();
  EXPECT_EQ(launch.LevelClicks(), 1) << "the level takes taps before the switch";
  TransitionLoading::LoadScene("Mugvale");
  // The taps fall about 0.2 and 0.7 seconds after the request, one early and one late in the
  // switch. Neither may reach the level, so the count stays at 1.
  launch.Run(0.2);
  launch.TapCentre();
  launch.Run(0.5);
  launch.TapCentre();
  EXPECT_EQ(launch.LevelClicks(), 1);
  launch.Settle();
  launch.Run(0.5);  // the overlay's fade out
  launch.TapCentre();
  EXPECT_EQ(launch.LevelClicks(), 2) << "the reloaded level takes taps again";
}

TEST(TransitionLoading, WithoutAnInstanceARequestIsOneLogLine) {
  // A bare world with no shell objects, so there is no transition to ask. The request must end in
  // a log line.
  plat::World world;
  plat::LogCapture log;
  TransitionLoading::LoadScene("Home", plat::LoadSceneMode::Single);
  EXPECT_EQ(log.Count("no transition to load Home with"), 1u);
}

}  // namespace
}  // namespace Qorv::Tazzle
