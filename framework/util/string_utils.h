#pragma once
// Text helpers of the panels and counters, in the global namespace like the
// other formatting helpers. Parses other than toInt raise FormatError.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/util/big_integer.h"

class StringUtils {
 public:
  // The decimal integer the text denotes, white space around it and a sign
  // allowed; 0 when it is not an integer or does not fit 32 bits.
  static int32_t toInt(std::string_view text);

  // The decimal text with "." between groups of three digits: 1234567 gives
  // 1.234.567, -1234 gives -1.234.
  static std::string convertMoneyAndAddDot(int32_t i);
  static std::string convertMoneyAndAddDot(int64_t i);
  static std::string addDotMoney(int64_t i) { return convertMoneyAndAddDot(i); }

  // Below 10000 the dotted text; then K, M or B with two truncated decimals
  // (12345 gives 12.34K, 10005 gives 10K); 10^12 and above the plain digits.
  static std::string convertMoneyAndAddText(int32_t i) { return convertMoneyAndAddText(static_cast<int64_t>(i)); }
  static std::string convertMoneyAndAddText(int64_t i);

  // "HH:MM:SS" with hours not limited to 24, and "MM:SS" within the hour.
  static std::string ConvertSecondsToTimeString(int32_t totalSeconds);
  static std::string ConvertSecondsToShortTimeString(int32_t totalSeconds);

  static std::string toString(const BigInteger& value) { return value.ToString(); }
  // Whole-text parses: white space around and a sign allowed.
  static double toDouble(std::string_view text);
  static float toFloat(std::string_view text);
  static int64_t toLong(std::string_view text);
  static uint64_t toULong(std::string_view text);
  static int32_t convertToInt(std::string_view text);
  static int64_t convertToLong(std::string_view text) { return toLong(text); }
  // Abbreviated texts ("1.5K") through objExtend::clearDot first.
  static BigInteger toBigInt(std::string_view text);
  static int32_t convertStringDotToInt(std::string_view text);

  static std::string clearWhiteSpace(std::string_view s);
  // A space after every pCount characters from the left, none at the end;
  // pCount below 1 raises.
  static std::string insertWhiteSpaceEvery(std::string_view s, int32_t pCount);
  static bool isHaveWhiteSpace(std::string_view s);
  // Raises on an empty text.
  static bool startWithNumberic(std::string_view s);

  // Composite formatting: "{index[,alignment][:Dn]}" items ("Dn" for integers
  // only) and "{{" / "}}" escapes; a malformed format raises.
  using FormatArgument = std::variant<int64_t, double, std::string>;
  static std::string FormartString(std::string_view format, const std::vector<FormatArgument>& args);
  static std::string FormartString1(std::string_view format, int32_t index) {
    return FormartString(format, {FormatArgument(int64_t{index})});
  }
  static std::string ReplaceTag(std::string_view input, std::string_view tag, std::string_view valueTag);

  // Every occurrence of `from` replaced by `to` (from must not be empty).
  static std::string ReplaceAll(std::string_view input, std::string_view from, std::string_view to);
};
