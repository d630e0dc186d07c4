#pragma once
#include <string>
#include <string_view>

class StringExtension {
 public:
  // The text between the first `a` and the first `b` of `main`, replaced
  // everywhere in `main`. FormatError(Argument) when a marker is missing, `b`
  // starts inside or before `a`, or the middle text is empty.
  static std::string ReplaceStringBetween(std::string_view main, std::string_view a, std::string_view b,
                                          std::string_view replacement);
};
