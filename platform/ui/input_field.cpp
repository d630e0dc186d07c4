/*
 * Keeps a field's text valid and its label in step with it. A change of text goes through Set,
 * which filters the whole candidate string with Validated, stops if nothing changed, then stores
 * it, refreshes the label and, if asked, tells the listeners. Changing a rule sends the stored
 * text down the same path, so what no longer fits is cut at once. Typing and backspace work only
 * while focused.
 */
#include "platform/ui/input_field.h"

#include <cctype>

#include "platform/ui/rich_text.h"

namespace plat {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string InputField::Validated(std::string_view text) const {
  std::string out;
  bool seen_point = false;
  for (char c : text) {
    const bool lineBreak = c == '\n' || c == '\r';
    if (lineBreak && line_type_ == InputLineType::SingleLine) continue;
    switch (content_type_) {
      case InputContentType::IntegerNumber:
        if (IsDigit(c) || (c == '-' && out.empty())) out += c;
        break;
      case InputContentType::DecimalNumber:
        // A minus sign counts only as the first kept character, and only the first point is kept:
        // "-1.2-3.4" becomes "-1.234".
        if (IsDigit(c) || (c == '-' && out.empty())) out += c;
        else if (c == '.' && !seen_point) {
          seen_point = true;
          out += c;
        }
        break;
      case InputContentType::Alphanumeric:
        if (IsAsciiAlnum(c)) out += c;
        break;
      case InputContentType::Standard:
      case InputContentType::Password:
        out += c;
        break;
    }
  }
  // The limit applies after filtering, so rejected characters use up none of it.
  if (character_limit_ > 0) out = RichText::Utf8Prefix(out, character_limit_);
  return out;
}

void InputField::Set(std::string text, bool notify) {
  std::string next = Validated(text);
  if (next == text_) return;
  text_ = std::move(next);
  UpdateLabel();
  if (notify) on_value_changed_.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  character_limit_ = limit > 0 ? limit : 0;
  SetText(text_);
}

void InputField::SetLineType(InputLineType type) {
  line_type_ = type;
  SetText(text_);
}

void InputField::SetContentType(InputContentType type) {
  content_type_ = type;
  SetText(text_);
}

void InputField::SetTextComponent(Text* text) {
  text_component_ = text;
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  UpdateLabel();
}

std::string InputField::displayText() const {
  if (content_type_ != InputContentType::Password) return text_;
  // One star per code point, not per byte: a two-byte "é" shows one star.
  return std::string(static_cast<size_t>(RichText::Utf8Length(text_)), '*');
}

void InputField::UpdateLabel() {
  if (Text* label = text_component_.Get()) {
    label->SetRichText(false);  // typed angle brackets are text
    label->SetText(displayText());
  }
  if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (IsActiveAndEnabled() && IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run, so a listener that ends the edit again returns at once.
  focused_ = false;
  on_end_edit_.Invoke(text_);
}

void InputField::TypeText(std::string_view typed) {
  if (!focused_) return;
  SetText(text_ + std::string(typed));
}

void InputField::Backspace() {
  if (!focused_ || text_.empty()) return;
  // The text is not empty here, so the count passed is at least 0.
  SetText(RichText::Utf8Prefix(text_, RichText::Utf8Length(text_) - 1));
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

}  // namespace plat
