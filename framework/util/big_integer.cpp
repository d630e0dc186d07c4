/*
 * Reads a text into a sign and a digit string, checking it character by character, so no numeric
 * type limits its length.
 */
#include "framework/util/big_integer.h"

#include "framework/util/format_error.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

BigInteger BigInteger::Parse(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  BigInteger value;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    value.negative_ = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) throw FormatError(FormatError::Kind::Format, "not an integer");
  for (char c : text) {
    if (c < '0' || c > '9') throw FormatError(FormatError::Kind::Format, "not an integer");
  }
  // Zero is kept in a single form, which the defaulted equality relies on: "-000" has no non-zero
  // digit, so it becomes "0" and loses its sign.
  const size_t first = text.find_first_not_of('0');
  value.digits_ = first == std::string_view::npos ? "0" : std::string(text.substr(first));
  if (value.digits_ == "0") value.negative_ = false;
  return value;
}
