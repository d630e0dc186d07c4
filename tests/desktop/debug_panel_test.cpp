// The global canvas's debug panel in a window: opened from code it is drawn
// at its buttons' rectangles, and a scripted tap on AddMoney adds 100 coins
// to the record in memory only.
#include <gtest/gtest.h>

#include "board/level_data/level_data_loader.h"
#include "desktop/support/desktop_fixture.h"
#include "framework/core/bootstrap_objects.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/shell/global_canvas.h"
#include "meta/shell/player_record_store.h"
#include "meta/shell/shell_objects.h"
#include "platform/assets/asset_database.h"
#include "platform/input/input_script.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/ui/rect_transform.h"

namespace plat::desktop::testing {
namespace {

class DebugPanelTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    AssetDatabase::Clear();
    Qorv::Tazzle::LoadLevelData(TAZZLE_SOURCE_DIR "/data");
    World::ConstructionScope scope(*world);
    VeltoEngine::Core::BootstrapObjects objects;
    Qorv::Tazzle::AddShellObjects(objects);
    for (GameObject* object : objects.Build(*world))
      if (auto* found = object->GetComponent<Qorv::Tazzle::GlobalCanvas>()) canvas = found;
  }
  void TearDown() override {
    DesktopFixture::TearDown();
    AssetDatabase::Clear();
  }

  // A point just inside the left edge of an object's screen rectangle, clear of its label.
  static Vec2 InsideLeftEdge(const GameObject& object) {
    const auto corners = object.GetComponent<RectTransform>()->GetWorldCorners();
    return {corners[0].x + 8, (corners[0].y + corners[1].y) * 0.5f};
  }

  TemporaryDataFolder folder;
  Qorv::Tazzle::GlobalCanvas* canvas = nullptr;
};

TEST_F(DebugPanelTest, IsDrawnAtItsButtonsAndATapOnAddMoneyAddsCoinsInMemoryOnly) {
  ASSERT_NE(canvas, nullptr);
  ASSERT_TRUE(RunFrames(2));
  canvas->debugPanel->Show();
  ASSERT_TRUE(RunFrames(30));  // past the pop-in
  const GameObject* panel = &canvas->debugPanel->gameObject();
  const Color buttonColour{0.22f, 0.45f, 0.85f, 1};
  for (const char* name : {"AddMoney", "RemoveMoney", "Close"}) {
    const GameObject* button = panel->transform().Find(name) ? &panel->transform().Find(name)->gameObject() : nullptr;
    ASSERT_NE(button, nullptr) << name;
    EXPECT_LE(ColorDistance(PixelAt(InsideLeftEdge(*button)), buttonColour), 3) << name;
  }
  const GameObject& add = panel->transform().Find("AddMoney")->gameObject();
  EXPECT_GT(ColorDistance(PixelAt(InsideLeftEdge(add) - Vec2{20, 0}), buttonColour), 30) << "the window around it";

  const int32_t before = Qorv::Loftra::PlayerDataVariable::Money();
  const InputScript script = ParseInputScript("0 tap AddMoney\n");
  ASSERT_TRUE(script.ok());
  app->PlayScript(script.events);
  ASSERT_TRUE(RunFrames(6));
  EXPECT_EQ(Qorv::Loftra::PlayerDataVariable::Money(), before + 100);
  EXPECT_FALSE(SaveStore::KeyExists(Qorv::Tazzle::kPlayerRecordKey)) << "nothing on disk";
}

}  // namespace
}  // namespace plat::desktop::testing
