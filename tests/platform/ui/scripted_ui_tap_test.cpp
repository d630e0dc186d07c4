// A scripted tap on a UI object aims at the centre of its screen rectangle,
// and whatever lies on top there takes the press, as with a finger; typed
// text reaches the focused field.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/input_system.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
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

namespace plat {
namespace {

// A drop-down's open list is UI of its own, above everything: its rows are
// tapped by name (or clicked) like any other control.
TEST_F(ScriptedUiTapTest, AnOpenDropDownListTakesTheTapOnARow) {
  Button* under = AddButton("Under", {0, -60}, {400, 200});
  GameObject* object = world_.CreateGameObject("Language", &canvas_->transform());
  object->AddComponent<Image>();
  RectTransform::Of(*object->GetComponent<Image>()).SetSizeDelta({300, 60});
  auto* dropdown = object->AddComponent<Dropdown>();
  dropdown->AddOptions(std::vector<std::string>{"English", "Tiếng Việt", "Deutsch"});
  std::vector<int> chosen;
  dropdown->onValueChanged().AddListener(*dropdown, [&](int v) { chosen.push_back(v); });
  (void)under;

  Play("0 tap Language\n", 5);
  ASSERT_TRUE(dropdown->IsExpanded());
  GameObject* list = dropdown->listObject();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->transform().childCount(), 3);
  EXPECT_EQ(list->GetComponent<Canvas>()->EffectiveSortingOrder(), Dropdown::kListSortingOrder);

  Play("0.2 tap Item 2\n", 10);
  EXPECT_EQ(chosen, (std::vector<int>{2}));
  EXPECT_TRUE(clicks_.empty()) << "the row lies over the button below the drop-down";
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(world_.Find("Dropdown List"), nullptr) << "the list is gone once closed";

  Play("0.4 tap Language\n0.5 tap Language\n", 25);
  EXPECT_FALSE(dropdown->IsExpanded()) << "a second click closes it unchanged";
  EXPECT_EQ(chosen.size(), 1u);
}

// Typed text goes to the focused field only; Backspace removes a character
// and Return ends the edit.
TEST_F(ScriptedUiTapTest, TypedTextReachesTheFocusedFieldOnly) {
  auto makeField = [this](const char* name, Vec2 at) {
    GameObject* object = world_.CreateGameObject(name, &canvas_->transform());
    object->AddComponent<Image>();
    RectTransform& rect = RectTransform::Of(*object->GetComponent<Image>());
    rect.SetSizeDelta({300, 60});
    rect.SetAnchoredPosition(at);
    return object->AddComponent<InputField>();
  };
  InputField* code = makeField("CheatCode", {0, 100});
  InputField* other = makeField("Other", {0, -100});
  code->SetContentType(InputContentType::Password);
  std::vector<std::string> ended;
  code->onEndEdit().AddListener(*code, [&](const std::string& text) { ended.push_back(text); });

  Play("0 type ignored\n0.1 tap CheatCode\n0.2 type abc de\n0.3 key Backspace\n0.4 type f\n0.5 key Return\n0.6 type g\n",
       50);
  EXPECT_EQ(code->text(), "abc df");
  EXPECT_EQ(code->displayText(), "******") << "a password shows masking characters only";
  EXPECT_EQ(ended, (std::vector<std::string>{"abc df"}));
  EXPECT_FALSE(code->isFocused());
  EXPECT_TRUE(other->text().empty());
}

}  // namespace
}  // namespace plat
