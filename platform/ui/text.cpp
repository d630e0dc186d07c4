/*
 * Sends each query on the label's text to tag-aware helpers when rich text is on, and to plain
 * UTF-8 helpers or the raw string otherwise.
 */
#include "platform/ui/text.h"

#include "platform/ui/rich_text.h"

namespace plat {

int Text::characterCount() const {
  return rich_text_ ? RichText::VisibleLength(text_) : RichText::Utf8Length(text_);
}

std::string Text::PlainText() const { return rich_text_ ? RichText::StripTags(text_) : text_; }

std::string Text::VisibleText() const {
  if (max_visible_ < 0) return text_;
  return rich_text_ ? RichText::FirstVisible(text_, max_visible_) : RichText::Utf8Prefix(text_, max_visible_);
}

}  // namespace plat
