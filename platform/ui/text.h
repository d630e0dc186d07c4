#pragma once
// A text label. Rich-text tags stay in text(); the backend renders them.
// maxVisibleCharacters limits how many visible characters show (tags not
// counted), which is how a typewriter reveals a line.
#include <string>

#include "platform/ui/graphic.h"

namespace plat {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text final : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float fontSize() const { return font_size_; }
  void SetFontSize(float size) { font_size_ = size > 0 ? size : 0.0f; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
  bool richText() const { return rich_text_; }
  void SetRichText(bool value) { rich_text_ = value; }
  // -1: all.
  int maxVisibleCharacters() const { return max_visible_; }
  void SetMaxVisibleCharacters(int count) { max_visible_ = count < 0 ? -1 : count; }

  // Visible characters of the whole text.
  int characterCount() const;
  // The text without tags.
  std::string PlainText() const;
  // What shows: the text cut to maxVisibleCharacters, tags kept.
  std::string VisibleText() const;

 private:
  std::string text_;
  float font_size_ = 36;
  TextAlignment alignment_ = TextAlignment::TopLeft;
  bool rich_text_ = true;
  int max_visible_ = -1;
};

}  // namespace plat
