#pragma once
// Rich-text labels keep their tags in the text ("<color=#FFD700>+50</color>");
// these helpers see through them. A recognised tag shows nothing, except a
// sprite tag and a line break, which each show one character; anything else
// between angle brackets is plain text. Characters are UTF-8 code points.
#include <string>
#include <string_view>

namespace plat::RichText {

// Visible characters of `text`.
int VisibleLength(std::string_view text);
// `text` without its tags.
std::string StripTags(std::string_view text);
// `text` with every tag but only the first `count` visible characters.
std::string FirstVisible(std::string_view text, int count);

// Code points of plain `text`; an invalid byte counts as one.
int Utf8Length(std::string_view text);
// The first `count` code points of plain `text`.
std::string Utf8Prefix(std::string_view text, int count);

}  // namespace plat::RichText
