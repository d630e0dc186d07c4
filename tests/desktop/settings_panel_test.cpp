// The home screen's settings panel in a window: its language list is painted
// open over the panel, and clicks through the window's event queue pick a
// language and switch the music off, which the store then holds.
#include <gtest/gtest.h>

#include "board/level_data/level_data_loader.h"
#include "desktop/support/desktop_fixture.h"
#include "framework/core/bootstrap_objects.h"
#include "meta/settings/language_setting.h"
#include "meta/settings/loftra_panel_setting.h"
#include "meta/settings/settings_panel_layout.h"
#include "meta/shell/game_manager.h"
#include "meta/shell/shell_objects.h"
#include "platform/assets/asset_database.h"
#include "platform/input/input_script.h"
#include "platform/localization/localization.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"

namespace plat::desktop::testing {
namespace {

// The panel is built straight on a canvas of its own, and clicks reach it as script lines played
// through the app, so a test covers the way from the event queue to the saved value.
class SettingsPanelWindowTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    AssetDatabase::Clear();
    // Music is saved as on before the panel is built, so the mute toggle starts from a known
    // state.
    ASSERT_TRUE(SaveStore::Save(Qorv::Tazzle::kMusicKey, true));
    ASSERT_TRUE(Localization::Load(TAZZLE_SOURCE_DIR "/data/localization"));
    ASSERT_EQ(Localization::SelectedIndex(), 0) << "the test expects an English system language";
    Qorv::Tazzle::LoadLevelData(TAZZLE_SOURCE_DIR "/data");
    // The scope lasts until SetUp returns, so it covers the shell objects as well as the canvas
    // and the panel.
    World::ConstructionScope scope(*world);
    VeltoEngine::Core::BootstrapObjects objects;
    Qorv::Tazzle::AddShellObjects(objects);
    objects.Build(*world);
    GameObject* canvas = world->CreateGameObject("HomeCanvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    panel = &Qorv::Tazzle::BuildHomeSettingsPanel(*canvas);
  }
  void TearDown() override {
    // The world goes first, so no object is left that could use the assets when the database is
    // cleared. The database is shared between tests, which is why SetUp clears it too.
    DesktopFixture::TearDown();
    AssetDatabase::Clear();
  }
  // Corners 0 and 2 lie diagonally opposite, so their average is the middle. The result serves as
  // a click point and as a pixel to read, both in screen pixels.
  static Vec2 Centre(const GameObject& object) {
    const auto corners = object.GetComponent<RectTransform>()->GetWorldCorners();
    return (corners[0].xy() + corners[2].xy()) * 0.5f;
  }
  // The click is due at time 0, and six frames give the press, the release and the answer time to
  // pass. A failed ASSERT leaves only this helper; the test goes on after it.
  void Click(Vec2 point) {
    const std::string line = "0 click " + std::to_string(point.x) + " " + std::to_string(point.y) + "\n";
    const InputScript script = ParseInputScript(line);
    ASSERT_TRUE(script.ok());
    app->PlayScript(script.events);
    ASSERT_TRUE(RunFrames(6));
  }

  TemporaryDataFolder folder;
  Qorv::Loftra::PanelSetting* panel = nullptr;
};

TEST_F(SettingsPanelWindowTest, TheLanguageListPaintsOpenAndClicksSwitchMusicAndLanguage) {
  ASSERT_TRUE(RunFrames(2));
  panel->passCheat->Close(true);
  panel->GetComponent<VeltoEngine::UI::UIElement>()->Show();
  ASSERT_TRUE(RunFrames(30));
  Dropdown& language = *panel->dropdownLanguage.Get();
  Click(Centre(language.gameObject()));
  // This has to hold before going on, since the rows looked up next belong to the open list.
  ASSERT_TRUE(language.IsExpanded());
  // Children count from 0, so child 1 is the second row, which stands for locale index 1.
  const GameObject* last = &language.listObject()->transform().GetChild(1)->gameObject();
  EXPECT_LE(ColorDistance(PixelAt(Centre(*last) + Vec2{-120, 0}), Color{0.95f, 0.95f, 0.97f, 1}), 3)
      << "the open list's second row, painted over the panel";

  Click(Centre(*last));
  EXPECT_FALSE(language.IsExpanded());
  EXPECT_EQ(Localization::SelectedIndex(), 1);
  // The fallback of -1 is no valid index, so a missing entry cannot pass for a saved choice.
  EXPECT_EQ(SaveStore::Load<int32_t>(Qorv::Tazzle::kLanguageKey, -1), 1);

  EXPECT_FALSE(panel->music->isOn()) << "music is on, so its mute toggle is off";
  Click(Centre(panel->music->gameObject()));
  EXPECT_TRUE(panel->music->isOn());
  // The fallback is true, so reading false proves that the click stored a value.
  EXPECT_FALSE(SaveStore::Load(Qorv::Tazzle::kMusicKey, true));
  // The selected locale outlives the world, and SetUp expects index 0, so the choice is put back
  // for the next test.
  Localization::SelectLocale(0);
}

}  // namespace
}  // namespace plat::desktop::testing
