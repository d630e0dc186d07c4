/*
 * Finds the text between two markers and passes it to StringUtils::ReplaceAll, so copies of it
 * outside the markers change too.
 */
#include "framework/util/string_extension.h"

#include "framework/util/format_error.h"
#include "framework/util/string_utils.h"

std::string StringExtension::ReplaceStringBetween(std::string_view main, std::string_view a, std::string_view b,
                                                  std::string_view replacement) {
  const size_t start = main.find(a);
  const size_t end = main.find(b);
  if (start == std::string_view::npos || end == std::string_view::npos) {
    throw FormatError(FormatError::Kind::Argument, "ReplaceStringBetween: a marker does not occur");
  }
  const size_t from = start + a.size();
  // Both searches start at 0, so the first b counts even when it precedes a; this check also keeps
  // end - from from wrapping.
  if (end <= from) throw FormatError(FormatError::Kind::Argument, "ReplaceStringBetween: nothing between the markers");
  // For main "a1b1" with markers "a" and "b", the middle is "1" and replacement "x" gives "axbx".
  return StringUtils::ReplaceAll(main, main.substr(from, end - from), replacement);
}
