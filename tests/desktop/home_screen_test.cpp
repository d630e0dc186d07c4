// The home screen in a window: drawn with its background and its play
// button, and a click on "ButtonPlay" puts the transition overlay over it.
#include <gtest/gtest.h>

#include "board/level_data/level_data_loader.h"
#include "board/level_scene/mugvale_scene.h"
#include "desktop/support/desktop_fixture.h"
#include "framework/core/bootstrap_objects.h"
#include "meta/shell/home_scene.h"
#include "meta/shell/shell_objects.h"
#include "meta/shell/transition_loading.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/input/input_script.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/ui/rect_transform.h"

namespace plat::desktop::testing {
namespace {

// Runs the home screen in a real window with the shell objects around it and checks it through
// pixels and a scripted tap. SetUp fills the shared asset database, registers the scenes, builds
// the shell objects and only then loads Home. The test samples one background pixel before and
// after the tap, so the overlay shows as a change at that point.
class HomeScreenTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    AssetDatabase::Clear();
    Qorv::Tazzle::LoadLevelData(TAZZLE_SOURCE_DIR "/data");
    AssetDatabase::GetOrCreate<IntVariable>(Qorv::Tazzle::kCurrentLevelAsset)->SetValue(1);
    Qorv::Tazzle::RegisterShellScenes(*world);
    world->scenes().Register("Mugvale", [](World& w, Scene&) { w.CreateGameObject("Level"); });
    {
      // The scope is closed before the scene is loaded, so it covers only the building of the
      // shell objects.
      World::ConstructionScope scope(*world);
      VeltoEngine::Core::BootstrapObjects objects;
      Qorv::Tazzle::AddShellObjects(objects);
      objects.Build(*world);
    }
    // Additive loading puts Home beside the shell objects instead of replacing what is loaded.
    world->scenes().LoadScene("Home", LoadSceneMode::Additive);
  }
  // The asset database is static and outlives the fixture, so what SetUp put there is cleared for
  // the next test.
  void TearDown() override {
    DesktopFixture::TearDown();
    AssetDatabase::Clear();
  }

  // Corners 0 and 2 are diagonal, so their midpoint is the centre: (100, 50) and (300, 150) give
  // (200, 100).
  static Vec2 Centre(const GameObject& object) {
    const auto corners = object.GetComponent<RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }

  TemporaryDataFolder folder;
};

TEST_F(HomeScreenTest, IsDrawnAndItsPlayButtonStartsTheSwitch) {
  ASSERT_TRUE(RunFrames(3));
  const GameObject* play = world->Find("ButtonPlay");
  ASSERT_NE(play, nullptr);
  const Color background{0.98f, 0.86f, 0.66f, 1};
  const Color button{0.22f, 0.45f, 0.85f, 1};
  const Vec2 clear{12, 20};  // the bottom-left corner, clear of every widget
  EXPECT_LE(ColorDistance(PixelAt(clear), background), 3);
  const auto corners = play->GetComponent<RectTransform>()->GetWorldCorners();
  // Sampled 8 pixels in from the left edge, as the label could cover the centre.
  EXPECT_LE(ColorDistance(PixelAt({corners[0].x + 8, Centre(*play).y}), button), 3) << "the play button";
  for (const char* name : {"ButtonShop", "ButtonDecor", "ButtonDailyReward", "TextLevel"})
    EXPECT_NE(world->Find(name), nullptr) << name;

  const InputScript script = ParseInputScript("0 tap ButtonPlay\n");
  ASSERT_TRUE(script.ok());
  app->PlayScript(script.events);
  ASSERT_TRUE(RunFrames(24));  // past the overlay's fade in
  // The wait must end while the switch is still running, so many more frames could make this fail.
  EXPECT_TRUE(Qorv::Tazzle::TransitionLoading::IsBusy());
  EXPECT_GT(ColorDistance(PixelAt(clear), background), 100) << "the overlay lies over the home screen";
}

}  // namespace
}  // namespace plat::desktop::testing
