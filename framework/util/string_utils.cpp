#include "framework/util/string_utils.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "framework/util/format_error.h"
#include "framework/util/obj_extend.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Narrows the view without copying, so the result is valid only as long as the caller's text.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// from_chars takes no leading "+"; a lone "+" before a digit is allowed.
std::string_view DropPlus(std::string_view text) {
  // A plus followed by another sign stays in place, so "+-5" fails in from_chars instead of being
  // read as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

// Strict parse shared by the integer helpers. from_chars stops at the first character it can't
// use, so "12a" is caught by comparing end with the end of the text. Overflow is tested first, so
// a number too large for T raises Overflow even with stray characters after it.
template <typename T>
T ParseInteger(std::string_view text) {
  text = DropPlus(Trim(text));
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) throw FormatError(FormatError::Kind::Overflow, "number out of range");
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    // An unsigned parse of a valid negative number is out of range, not malformed.
    if constexpr (std::is_unsigned_v<T>) {
      // from_chars takes no minus for unsigned types, so the text is read again as signed to
      // choose the error: "-5" raises Overflow, "-5x" raises Format.
      int64_t negative = 0;
      const auto [e2, err2] = std::from_chars(text.data(), text.data() + text.size(), negative);
      if (text.size() > 1 && text.front() == '-' && e2 == text.data() + text.size() &&
          (err2 == std::errc() || err2 == std::errc::result_out_of_range)) {
        // "-0" is a valid zero, so it is accepted for unsigned types as well.
        if (err2 == std::errc() && negative == 0) return 0;
        throw FormatError(FormatError::Kind::Overflow, "number out of range");
      }
    }
    throw FormatError(FormatError::Kind::Format, "not an integer");
  }
  return value;
}

// Expects digits without a sign. The first group takes the leftover digits: seven digits give lead
// 1 and "1.234.567", six give lead 3 and "123.456", so no dot ever comes first.
std::string Dotted(std::string digits, bool negative) {
  std::string out;
  const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  out.append(digits, 0, lead);
  for (size_t at = lead; at < digits.size(); at += 3) {
    out += '.';
    out.append(digits, at, 3);
  }
  return negative ? "-" + out : out;
}

std::string Magnitude(int64_t i) {
  // Through unsigned so the smallest value keeps its last digit.
  const uint64_t magnitude = i < 0 ? 0 - static_cast<uint64_t>(i) : static_cast<uint64_t>(i);
  return std::to_string(magnitude);
}

// Pads the magnitude before adding the sign, so -5 gives "-05" and 123 stays "123".
std::string TwoDigits(int64_t v) {
  const std::string digits = Magnitude(v);
  return (v < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

}  // namespace

int32_t StringUtils::toInt(std::string_view text) {
  try {
    return ParseInteger<int32_t>(text);
  } catch (const FormatError&) {
    return 0;
  }
}

std::string StringUtils::convertMoneyAndAddDot(int32_t i) { return convertMoneyAndAddDot(static_cast<int64_t>(i)); }

std::string StringUtils::convertMoneyAndAddDot(int64_t i) { return Dotted(Magnitude(i), i < 0); }

std::string StringUtils::convertMoneyAndAddText(int64_t i) {
  // Negative amounts also take this branch, so they are dotted and not abbreviated, whatever their
  // size.
  if (i < 10000) return convertMoneyAndAddDot(i);
  int64_t value = i;
  int64_t remainder = 0;
  int divisions = 0;
  int64_t before = 0;
  // The loop tests the value from before the division, so it ends once the quotient is below 1000.
  // 1234567 leaves 1234 after the first pass, then 1 with remainder 234 after the second, giving
  // "1.23M". Only the last remainder is kept, and the lower digits are cut off, not rounded.
  do {
    before = value;
    remainder = value % 1000;
    value /= 1000;
    ++divisions;
  } while (before > 999999);
  static constexpr const char* kSuffix[] = {"", "K", "M", "B"};
  // kSuffix has entries for up to three divisions; 10^12 needs a fourth, and this return keeps the
  // index in bounds.
  if (divisions >= 4) return std::to_string(i);
  std::string text = std::to_string(value);
  // The remainder is 0 to 999, and dividing by 10 leaves two decimals. TwoDigits keeps the leading
  // zero: 10050 has remainder 50 and gives "10.05K".
  if (remainder >= 10) text += "." + TwoDigits(remainder / 10);
  return text + kSuffix[divisions];
}

std::string StringUtils::ConvertSecondsToTimeString(int32_t totalSeconds) {
  const int64_t s = totalSeconds;
  // 3725 seconds split into 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05".
  return TwoDigits(s / 3600) + ":" + TwoDigits(s % 3600 / 60) + ":" + TwoDigits(s % 60);
}

std::string StringUtils::ConvertSecondsToShortTimeString(int32_t totalSeconds) {
  const int64_t s = totalSeconds;
  return TwoDigits(s % 3600 / 60) + ":" + TwoDigits(s % 60);
}

double StringUtils::toDouble(std::string_view text) {
  const std::string_view trimmed = DropPlus(Trim(text));
  double value = 0;
  // from_chars ignores the locale, so the decimal mark is "." everywhere. It also reads exponents,
  // "inf" and "nan".
  const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  if (error == std::errc::result_out_of_range) throw FormatError(FormatError::Kind::Overflow, "number out of range");
  if (error != std::errc() || end != trimmed.data() + trimmed.size() || trimmed.empty()) {
    throw FormatError(FormatError::Kind::Format, "not a number");
  }
  return value;
}

float StringUtils::toFloat(std::string_view text) {
  const double value = toDouble(text);
  // Checked before the cast, since 1e39 fits a double but not a float. The isfinite test lets a
  // parsed infinity through as a float infinity.
  if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) {
    throw FormatError(FormatError::Kind::Overflow, "number out of range");
  }
  return static_cast<float>(value);
}

int64_t StringUtils::toLong(std::string_view text) { return ParseInteger<int64_t>(text); }
uint64_t StringUtils::toULong(std::string_view text) { return ParseInteger<uint64_t>(text); }
int32_t StringUtils::convertToInt(std::string_view text) { return ParseInteger<int32_t>(text); }

BigInteger StringUtils::toBigInt(std::string_view text) { return BigInteger::Parse(objExtend::clearDot(text)); }

int32_t StringUtils::convertStringDotToInt(std::string_view text) {
  return ParseInteger<int32_t>(objExtend::clearDot(text));
}

std::string StringUtils::clearWhiteSpace(std::string_view s) {
  std::string out;
  for (char c : s) {
    // Only the space character is dropped; tabs and line breaks stay, unlike in Trim.
    if (c != ' ') out += c;
  }
  return out;
}

std::string StringUtils::insertWhiteSpaceEvery(std::string_view s, int32_t pCount) {
  if (pCount < 1) throw FormatError(FormatError::Kind::Argument, "insertWhiteSpaceEvery needs a count of at least 1");
  std::string out;
  for (size_t at = 0; at < s.size(); at += static_cast<size_t>(pCount)) {
    if (at > 0) out += ' ';
    // substr shortens the last piece by itself, so "12345" with a count of 2 gives "12 34 5".
    out.append(s.substr(at, static_cast<size_t>(pCount)));
  }
  return out;
}

bool StringUtils::isHaveWhiteSpace(std::string_view s) { return s.find(' ') != std::string_view::npos; }

bool StringUtils::startWithNumberic(std::string_view s) {
  if (s.empty()) throw FormatError(FormatError::Kind::Argument, "startWithNumberic of an empty text");
  return s.front() >= '0' && s.front() <= '9';
}

// One pass over the format: plain characters are copied, and each item is split into index,
// alignment and spec, rendered, then padded. "{0,6:D3}" with 7 renders "007" and pads it to "
// 007".
std::string StringUtils::FormartString(std::string_view format, const std::vector<FormatArgument>& args) {
  const auto bad = [] { return FormatError(FormatError::Kind::Format, "malformed format text"); };
  std::string out;
  for (size_t at = 0; at < format.size(); ++at) {
    const char c = format[at];
    // Closing braces of items are skipped along with the item, so one met here is plain text and
    // has to be doubled.
    if (c == '}') {
      if (at + 1 < format.size() && format[at + 1] == '}') {
        out += '}';
        ++at;
        continue;
      }
      throw bad();
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (at + 1 < format.size() && format[at + 1] == '{') {
      out += '{';
      ++at;
      continue;
    }
    const size_t close = format.find('}', at);
    if (close == std::string_view::npos) throw bad();
    std::string_view item = format.substr(at + 1, close - at - 1);
    // Leaves at on the closing brace; the loop's own increment then steps past it.
    at = close;
    std::string_view spec;
    // The spec is split off before the comma search, so a comma after the colon is not mistaken
    // for an alignment.
    if (const size_t colon = item.find(':'); colon != std::string_view::npos) {
      spec = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    // Held in 64 bits so that negating the smallest int32_t below can't overflow.
    int64_t alignment = 0;
    if (const size_t comma = item.find(','); comma != std::string_view::npos) {
      // ParseInteger allows spaces and a sign here, so "{0, -5}" works; the index below goes
      // straight to from_chars, so "{ 0}" raises.
      alignment = ParseInteger<int32_t>(item.substr(comma + 1));
      item = item.substr(0, comma);
    }
    int32_t index = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), index);
    if (error != std::errc() || end != item.data() + item.size() || item.empty()) throw bad();
    if (index < 0 || static_cast<size_t>(index) >= args.size()) {
      throw FormatError(FormatError::Kind::Format, "format index outside the arguments");
    }
    std::string text;
    const FormatArgument& arg = args[static_cast<size_t>(index)];
    if (!spec.empty()) {
      const int64_t* integer = std::get_if<int64_t>(&arg);
      if (!integer || (spec.front() != 'D' && spec.front() != 'd')) throw bad();
      const int32_t width = spec.size() == 1 ? 0 : ParseInteger<int32_t>(spec.substr(1));
      if (width < 0 || width > 99) throw bad();
      std::string digits = Magnitude(*integer);
      // The width counts digits only and the sign is added afterwards: D3 of -7 gives "-007".
      if (digits.size() < static_cast<size_t>(width)) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
      text = (*integer < 0 ? "-" : "") + digits;
    } else if (const int64_t* integer = std::get_if<int64_t>(&arg)) {
      text = std::to_string(*integer);
    } else if (const double* real = std::get_if<double>(&arg)) {
      char buffer[64];
      // Without a precision, to_chars writes the shortest text that reads back as the same double,
      // so 0.1 prints as "0.1".
      const auto [p, e] = std::to_chars(buffer, buffer + sizeof buffer, *real);
      text.assign(buffer, e == std::errc() ? p : buffer);
    } else {
      text = std::get<std::string>(arg);
    }
    const uint64_t width = alignment < 0 ? static_cast<uint64_t>(-alignment) : static_cast<uint64_t>(alignment);
    // Alignment is a minimum width in bytes: longer text is kept whole. A negative value puts the
    // padding on the right, so -5 with "ab" gives "ab" and three spaces.
    if (width > text.size()) {
      const std::string pad(width - text.size(), ' ');
      text = alignment < 0 ? text + pad : pad + text;
    }
    out += text;
  }
  return out;
}

std::string StringUtils::ReplaceTag(std::string_view input, std::string_view tag, std::string_view valueTag) {
  // Raises here because ReplaceAll would quietly return the input unchanged for an empty search
  // text.
  if (tag.empty()) throw FormatError(FormatError::Kind::Argument, "ReplaceTag of an empty tag");
  return ReplaceAll(input, tag, valueTag);
}

std::string StringUtils::ReplaceAll(std::string_view input, std::string_view from, std::string_view to) {
  // An empty from would match at the same place forever, as at would not advance.
  if (from.empty()) return std::string(input);
  std::string out;
  size_t at = 0;
  // The search resumes behind each match in the input, so inserted text is not searched again:
  // "aaa" with "aa" replaced by "b" gives "ba".
  for (size_t found; (found = input.find(from, at)) != std::string_view::npos; at = found + from.size()) {
    out.append(input.substr(at, found - at));
    out.append(to);
  }
  out.append(input.substr(at));
  return out;
}
