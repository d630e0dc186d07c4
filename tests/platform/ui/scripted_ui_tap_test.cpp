// A scripted tap on a UI object aims at the centre of its screen rectangle,
// and whatever lies on top there takes the press, as with a finger.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/input_system.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/world.h"

namespace plat {
namespace {

class ScriptedUiTapTest : public ::testing::Test {
 protected:
  ScriptedUiTapTest() {
    canvas_ = world_.CreateGameObject("Canvas");
    canvas_->AddComponent<Canvas>();
    canvas_->AddComponent<GraphicRaycaster>();
  }

  Button* AddButton(const std::string& name, Vec2 anchored, Vec2 size) {
    GameObject* object = world_.CreateGameObject(name, &canvas_->transform());
    object->AddComponent<Image>();
    RectTransform& rect = RectTransform::Of(*object->GetComponent<Image>());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchored);
    auto* button = object->AddComponent<Button>();
    button->onClick().AddListener(*button, [this, name] { clicks_.push_back(name); });
    return button;
  }

  void Play(std::string_view text, int frames) {
    const InputScript script = ParseInputScript(text);
    ASSERT_TRUE(script.ok()) << script.errors.front();
    InputSystem::Get().AddBackend(std::make_unique<ScriptedInput>(script.events));
    world_.RunFrames(frames);
  }

  World world_;
  GameObject* canvas_ = nullptr;
  std::vector<std::string> clicks_;
};

TEST_F(ScriptedUiTapTest, ATapPressesTheButtonAtTheCentreOfItsRectAndWhatLiesOnTopThere) {
  AddButton("Left", {-150, 0}, {120, 80});
  AddButton("Under", {150, 0}, {200, 200});
  AddButton("Cover", {150, 0}, {60, 60});  // a later sibling, drawn over Under's centre
  Play("0 tap Left\n0.1 tap Under\n", 20);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"Left", "Cover"}));
}

}  // namespace
}  // namespace plat
