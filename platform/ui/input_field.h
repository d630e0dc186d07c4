#pragma once
// A one-line text entry. Its text is kept within the character limit and
// the content type; a click focuses it, typed text (from the backend) goes
// in while focused, and ending the edit tells the end-edit listeners. The
// text label shows the text (masked for passwords); the placeholder shows
// while it is empty.
#include <string>
#include <string_view>

#include "platform/events/scene_event.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace plat {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
// A single-line field drops line breaks; a multi-line one keeps them.
enum class InputLineType { SingleLine, MultiLineNewline };

class InputField final : public Selectable, public IPointerClickHandler {
 public:
  const std::string& text() const { return text_; }
  // Cut to the limit and to what the content type allows; tells the
  // value-changed listeners when the text changed.
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  // Characters (code points); 0 for no limit.
  int characterLimit() const { return character_limit_; }
  void SetCharacterLimit(int limit);
  InputContentType contentType() const { return content_type_; }
  void SetContentType(InputContentType type);
  InputLineType lineType() const { return line_type_; }
  void SetLineType(InputLineType type);

  SceneEvent<const std::string&>& onValueChanged() { return on_value_changed_; }
  SceneEvent<const std::string&>& onEndEdit() { return on_end_edit_; }

  Text* textComponent() const { return text_component_.Get(); }
  void SetTextComponent(Text* text);
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* placeholder);
  // What the label shows.
  std::string displayText() const;

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  // Ends the edit: tells the end-edit listeners when it was focused.
  void DeactivateInputField();
  // Typing while focused: appends what the content type allows, within the limit.
  void TypeText(std::string_view typed);
  // Removes the last character while focused.
  void Backspace();

  void OnPointerClick(const PointerEventData&) override { ActivateInputField(); }

 protected:
  void OnDisable() override;

 private:
  void Set(std::string text, bool notify);
  std::string Validated(std::string_view text) const;
  void UpdateLabel();

  std::string text_;
  int character_limit_ = 0;
  InputContentType content_type_ = InputContentType::Standard;
  InputLineType line_type_ = InputLineType::SingleLine;
  bool focused_ = false;
  Ref<Text> text_component_;
  Ref<Graphic> placeholder_;
  SceneEvent<const std::string&> on_value_changed_;
  SceneEvent<const std::string&> on_end_edit_;
};

}  // namespace plat
