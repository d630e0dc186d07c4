/*
 * Walks label text one token at a time, where a token is a hidden tag, a tag that shows something,
 * or a single code point. Next classifies the token at a position and gives its byte size; the
 * tag-aware functions loop over it and differ only in which tokens they count or copy. The two
 * Utf8 functions skip tag handling and step by CodePointAt alone. Both steps return at least 1, so
 * the loops always advance.
 */
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace plat::RichText {
namespace {

// Names are compared in lower case, so entries here must be lower case to match.
constexpr std::array<std::string_view, 38> kTags = {
    "b",        "i",          "u",       "s",       "color",   "size",          "alpha",     "mark",
    "sup",      "sub",        "font",    "material", "voffset", "cspace",        "mspace",    "line-height",
    "line-indent", "align",   "rotate",  "lowercase", "uppercase", "smallcaps",  "allcaps",   "nobr",
    "indent",   "margin",     "pos",     "space",   "width",   "style",         "link",      "gradient",
    "strikethrough", "underline", "page", "noparse", "br",     "sprite"};

enum class Token { Char, HiddenTag, VisibleTag };

// Size in bytes of the UTF-8 sequence that starts with `lead`.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  // A stray continuation byte or an invalid lead byte stands alone.
  return 1;
}

size_t CodePointAt(std::string_view text, size_t at) {
  const size_t n = SequenceLength(static_cast<unsigned char>(text[at]));
  // A sequence cut off by the end of the text counts as a single byte, which keeps later reads in
  // range.
  if (at + n > text.size()) return 1;
  for (size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
  return n;
}

// The token at `at` and its size in bytes.
std::pair<Token, size_t> Next(std::string_view text, size_t at) {
  if (text[at] == '<') {
    const size_t close = text.find('>', at + 1);
    const size_t reopen = text.find('<', at + 1);
    // A second '<' before the '>' makes the first one plain text: in "a < b <i>" only "<i>" is a
    // tag.
    if (close != std::string_view::npos && (reopen == std::string_view::npos || reopen > close)) {
      std::string_view inner = text.substr(at + 1, close - at - 1);
      if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
      // The name ends at '=' or a space, so "color=#FFD700" is looked up as "color"; with neither,
      // the whole inner text is the name.
      const size_t name_end = inner.find_first_of("= ");
      std::string name(inner.substr(0, name_end));
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      const bool colour_shorthand = !name.empty() && name.front() == '#';
      if (colour_shorthand || std::find(kTags.begin(), kTags.end(), name) != kTags.end()) {
        const bool shows = name == "sprite" || name == "br";
        return {shows ? Token::VisibleTag : Token::HiddenTag, close - at + 1};
      }
    }
  }
  return {Token::Char, CodePointAt(text, at)};
}

}  // namespace

int VisibleLength(std::string_view text) {
  int count = 0;
  for (size_t at = 0; at < text.size();) {
    auto [token, size] = Next(text, at);
    if (token != Token::HiddenTag) ++count;
    at += size;
  }
  return count;
}

std::string StripTags(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    auto [token, size] = Next(text, at);
    if (token == Token::Char) out.append(text.substr(at, size));
    at += size;
  }
  return out;
}

std::string FirstVisible(std::string_view text, int count) {
  std::string out;
  int shown = 0;
  for (size_t at = 0; at < text.size();) {
    auto [token, size] = Next(text, at);
    // Hidden tags are copied even past the limit, so closing tags survive: "<b>abc</b>" with count
    // 2 gives "<b>ab</b>".
    if (token == Token::HiddenTag) {
      out.append(text.substr(at, size));
    } else if (shown < count) {
      out.append(text.substr(at, size));
      ++shown;
    }
    at += size;
  }
  return out;
}

int Utf8Length(std::string_view text) {
  int count = 0;
  for (size_t at = 0; at < text.size(); at += CodePointAt(text, at)) ++count;
  return count;
}

std::string Utf8Prefix(std::string_view text, int count) {
  size_t at = 0;
  for (int i = 0; i < count && at < text.size(); ++i) at += CodePointAt(text, at);
  return std::string(text.substr(0, at));
}

}  // namespace plat::RichText
