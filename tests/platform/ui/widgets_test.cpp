/*
 * Checks how the controls change value and when they tell their listeners. The fixture makes a
 * canvas with a ray caster, and its helper adds an image before the control so that a pointer has
 * something to hit. Tests collect events in local variables while they drive a control from code,
 * by calling its handlers or by pressing at a screen point. Through all of it a value listener
 * hears a value only if it differs from the old one after clamping, rounding and filtering, and
 * silent sets stay silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"
#include "platform/world/world.h"

namespace plat {
namespace {

class Widgets : public ::testing::Test {
 protected:
  Widgets() {
    canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
  }
  template <typename T>
  T* Make(const std::string& name) {
    GameObject* go = world.CreateGameObject(name, &canvas->transform());
    go->AddComponent<Image>();
    return go->AddComponent<T>();
  }
  World world;
  GameObject* canvas;
};

TEST_F(Widgets, ToggleTellsListenersOnlyWhenSetToADifferentValueWithNotify) {
  auto* toggle = Make<Toggle>("Sound");
  std::vector<bool> heard;
  toggle->onValueChanged().AddListener(*toggle, [&](bool on) { heard.push_back(on); });

  toggle->SetIsOn(true);
  EXPECT_TRUE(heard.empty()) << "already on";
  toggle->SetIsOn(false);
  EXPECT_EQ(heard, (std::vector<bool>{false}));
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(heard.size(), 1u) << "redrawn from the setting without firing the handler";

  // The silent set had put the toggle back on, so the click turns it off and adds a second false.
  toggle->Click();
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(heard, (std::vector<bool>{false, false}));

  toggle->SetInteractable(false);
  toggle->Click();
  EXPECT_FALSE(toggle->isOn()) << "a toggle that is not interactable ignores clicks";
  toggle->SetIsOn(true);
  EXPECT_EQ(heard.back(), true) << "code can still set it";
}

TEST_F(Widgets, ToggleFlipsFromAPointerClick) {
  auto* toggle = Make<Toggle>("Vibrate");
  int changes = 0;
  toggle->onValueChanged().AddListener(*toggle, [&](bool) { ++changes; });
  // The control sits at the centre of the 540 x 960 screen, so the click lands on its image.
  UiSystem::Current().PointerClick({270, 480});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(changes, 1);
}

TEST_F(Widgets, DropdownFiresOnlyWhenTheValueChanges) {
  auto* dropdown = Make<Dropdown>("Language");
  GameObject* label = world.CreateGameObject("Label", &dropdown->transform());
  dropdown->SetCaptionText(label->AddComponent<Text>());
  dropdown->AddOptions(std::vector<std::string>{"English", "Tiếng Việt", "Deutsch"});
  std::vector<int> heard;
  dropdown->onValueChanged().AddListener(*dropdown, [&](int v) { heard.push_back(v); });

  struct Step {
    int set;
    bool notify;
    int value_after;
  };
  // Setting 2 fires; 9 clamps to the last index, again 2, and is no change; -3 clamps to 0 and
  // fires; the last set is silent. The listener therefore hears 2 and 0.
  const Step steps[] = {{0, true, 0}, {2, true, 2}, {2, true, 2}, {9, true, 2}, {-3, true, 0}, {1, false, 1}};
  for (const Step& s : steps) {
    if (s.notify) dropdown->SetValue(s.set);
    else dropdown->SetValueWithoutNotify(s.set);
    EXPECT_EQ(dropdown->value(), s.value_after) << "set " << s.set;
  }
  EXPECT_EQ(heard, (std::vector<int>{2, 0})) << "same value, clamped to the same value and silent sets do not fire";
  // Option 1 was set silently, yet the caption follows it.
  EXPECT_EQ(dropdown->captionText()->text(), "Tiếng Việt");

  dropdown->OnPointerClick({});
  EXPECT_TRUE(dropdown->IsExpanded());
  dropdown->SelectOption(1);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(heard.size(), 2u) << "picking the chosen option again changes nothing";

  // Clearing takes the value from 1 to 0 and empties the caption, but fires no event even though
  // the value moved.
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(dropdown->captionText()->text(), "");
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Widgets, SliderClampsRoundsAndFollowsThePointer) {
  auto* slider = Make<Slider>("Progress");
  std::vector<float> heard;
  slider->onValueChanged().AddListener(*slider, [&](float v) { heard.push_back(v); });
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  // Range and rounding are in place first, because a value is fitted to them as it is set: 3.4
  // becomes 3, 12 becomes 10 and 2.5 becomes 2.
  slider->SetValue(3.4f);
  slider->SetValue(12);
  slider->SetValueWithoutNotify(2.5f);
  EXPECT_EQ(heard, (std::vector<float>{3, 10}));
  EXPECT_EQ(slider->value(), 2) << "rounded half to even";
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.2f);

  GameObject* fill = world.CreateGameObject("Fill", &slider->transform());
  // Attaching the fill applies the current value at once: its right anchor goes to 2 / 10 with no
  // further set.
  slider->SetFillRect(fill->AddComponent<RectTransform>());
  EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.2f);

  // The slider is 100 px wide around x = 270: a press at 295 is three quarters along.
  UiSystem::Current().PointerDown({295, 480});
  // The left edge is at 220, so (295 - 220) / 100 = 0.75, and 0.75 of 10 is 7.5. The fill shows
  // the rounded value, 8 / 10, and not the pointer's 0.75.
  EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 rounds to even
  EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.8f);

  slider->SetMinValue(9);
  EXPECT_FLOAT_EQ(slider->value(), 9) << "a new minimum pulls the value up";
}

TEST_F(Widgets, InputFieldKeepsToItsLimitAndTypeAndReportsTheEndOfAnEdit) {
  auto* field = Make<InputField>("Level");
  GameObject* label = world.CreateGameObject("Text", &field->transform());
  field->SetTextComponent(label->AddComponent<Text>());
  field->SetContentType(InputContentType::IntegerNumber);
  field->SetCharacterLimit(3);
  std::vector<std::string> changed, ended;
  field->onValueChanged().AddListener(*field, [&](const std::string& t) { changed.push_back(t); });
  field->onEndEdit().AddListener(*field, [&](const std::string& t) { ended.push_back(t); });

  field->TypeText("12");
  EXPECT_EQ(field->text(), "") << "typing needs focus";
  field->OnPointerClick({});
  ASSERT_TRUE(field->isFocused());
  // Characters are filtered one by one: the letter is dropped, -45 fills the limit of three, and
  // 67 then finds no room. A call reports its result once, and one that adds nothing does not
  // report.
  field->TypeText("-4a5");
  field->TypeText("67");
  EXPECT_EQ(field->text(), "-45");
  field->Backspace();
  field->DeactivateInputField();
  field->DeactivateInputField();
  EXPECT_EQ(changed, (std::vector<std::string>{"-45", "-4"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"-4"})) << "one end of edit per focus";
  EXPECT_EQ(field->textComponent()->text(), "-4");

  field->SetContentType(InputContentType::Password);
  // A limit of 0 means none; the old 3 would cut this text. Tags count as ordinary characters
  // here, and é gives one mask character, not one per byte.
  field->SetCharacterLimit(0);
  field->SetText("<b>é");
  EXPECT_EQ(field->displayText(), "****");
  EXPECT_EQ(field->textComponent()->text(), "****");
}

TEST_F(Widgets, OnlyAMultiLineFieldKeepsLineBreaks) {
  auto* field = Make<InputField>("Log");
  field->SetText("7,0\n8,2\n");
  EXPECT_EQ(field->text(), "7,08,2") << "a single line by default";
  field->SetLineType(InputLineType::MultiLineNewline);
  // The breaks were dropped when the text was first stored, so it has to be set again under the
  // new line type.
  field->SetText("7,0\n8,2\n");
  EXPECT_EQ(field->text(), "7,0\n8,2\n");
  // A new content type also filters the text already held: commas and breaks go, digits stay.
  field->SetContentType(InputContentType::IntegerNumber);
  EXPECT_EQ(field->text(), "7082") << "a number has no line breaks";
}

TEST_F(Widgets, ScrollViewMovesItsContentToANormalizedPosition) {
  GameObject* view = world.CreateGameObject("Scroll", &canvas->transform());
  auto* scroll = view->AddComponent<ScrollRect>();
  view->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
  GameObject* content = world.CreateGameObject("Content", &view->transform());
  auto& rt = *content->AddComponent<RectTransform>();
  rt.SetSizeDelta({600, 100});
  scroll->SetContent(&rt);
  std::vector<Vec2> heard;
  scroll->onValueChanged().AddListener(*scroll, [&](Vec2 p) { heard.push_back(p); });

  // The view spans x 170 to 370. The content, 600 wide, runs from -30 to 570, so 200 of its 400
  // hidden pixels lie to the left: 200 / 400 = 0.5.
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-5f) << "centred content";
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_NEAR(rt.GetWorldCorners()[0].x, 170, 1e-3f) << "the content's left edge on the view's left edge";
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_NEAR(rt.GetWorldCorners()[2].x, 370, 1e-3f);
  EXPECT_EQ(heard.size(), 2u);
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_EQ(heard.size(), 2u) << "no change, no event";
}

}  // namespace
}  // namespace plat
