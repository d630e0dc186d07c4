/*
 * Shortens and expands number texts by working on their characters. ToKMBTA first sends its input
 * through clearDot, so an already shortened text is accepted too, then picks the suffix from the
 * digit count and lets Scaled round. The time helper uses integer arithmetic, and the tag helpers
 * search and replace text.
 */
#include "framework/util/obj_extend.h"

#include "framework/util/big_integer.h"
#include "framework/util/format_error.h"
#include "framework/util/string_utils.h"
#include "platform/device/device_info.h"

namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrst";

// digits / 10^scale rounded half away from zero to at most `decimals`
// decimals, trailing zero decimals dropped, at least one whole digit.
std::string Scaled(const std::string& digits, size_t scale, size_t decimals) {
  // The last `scale` digits form the fraction: 1234567 at scale 6 splits into 1 and 234567.
  // Shorter numbers are padded with zeros on the left.
  std::string whole = digits.size() > scale ? digits.substr(0, digits.size() - scale) : "0";
  std::string fraction = digits.size() > scale ? digits.substr(digits.size() - scale)
                                               : std::string(scale - digits.size(), '0') + digits;
  // The first dropped digit alone settles rounding half away from zero. With two decimals, 234567
  // drops from its 4 on, so 1.23 stays.
  const bool round_up = fraction.size() > decimals && fraction[decimals] >= '5';
  fraction.resize(std::min(decimals, fraction.size()));
  std::string kept = whole + fraction;
  // Whole and fraction are joined so a carry can cross the point: 999950 at scale 3 with one
  // decimal turns 9999 into 10000.
  if (round_up) {
    size_t at = kept.size();
    while (at > 0 && kept[at - 1] == '9') kept[--at] = '0';
    if (at == 0) kept.insert(0, "1");
    else ++kept[at - 1];
  }
  // Splitting from the right allows for a carry that made the whole part longer: 10000 becomes
  // 1000 and 0.
  whole = kept.substr(0, kept.size() - fraction.size());
  fraction = kept.substr(kept.size() - fraction.size());
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fraction.empty() ? whole : whole + "." + fraction;
}

std::string Grouped(const std::string& whole) {
  std::string out;
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
    out += whole[i];
  }
  return out;
}

}  // namespace

std::string objExtend::ToKMBTA(std::string_view numstr) {
  const BigInteger value = BigInteger::Parse(clearDot(numstr));
  const std::string& digits = value.digits();
  const size_t n = digits.size();
  const std::string sign = value.negative() ? "-" : "";
  if (n <= 3) return sign + digits;
  if (n <= 6) return sign + Scaled(digits, 3, 1) + "K";
  if (n <= 9) return sign + Scaled(digits, 6, 2) + "M";
  if (n <= 12) return sign + Scaled(digits, 9, 2) + "B";
  if (n <= 15) return sign + Scaled(digits, 12, 3) + "T";
  // Counts the groups of three after the leading one to three digits: 16 to 18 digits give 5, the
  // letter "a", and 19 give 6. The largest suffix therefore ends at 75 digits.
  const size_t c = n / 3 - (n % 3 == 0 ? 1 : 0);
  if (c - 5 >= kLetters.size()) throw FormatError(FormatError::Kind::Argument, "number past the largest suffix");
  // A comma appears only when rounding carries into a fourth digit: 9995 followed by 14 zeros
  // gives 1,000aa.
  return sign + Grouped(Scaled(digits, 3 * c, 0)) + "a" + kLetters[c - 5];
}

std::string objExtend::clearDot(std::string_view v) {
  std::string text = StringUtils::clearWhiteSpace(v);
  const size_t dot = text.rfind('.');
  // k starts as the characters after the last dot, suffix included, and ends as the number of
  // surplus zeros. For 1.5K it is 2, then 1 once the K is counted off; 1.5000 is cut to 1.500, and
  // dropping the dot gives 1500.
  int64_t k = dot == std::string::npos ? 0 : static_cast<int64_t>(text.size() - dot - 1);
  bool suffix = false;
  for (const auto& [letter, zeros] : {std::pair{"K", 3}, {"M", 6}, {"B", 9}, {"T", 12}}) {
    if (text.find(letter) == std::string::npos) continue;
    text = StringUtils::ReplaceAll(text, letter, std::string(static_cast<size_t>(zeros), '0'));
    --k;
    suffix = true;
  }
  if (const size_t a = text.find('a'); a != std::string::npos) {
    text.erase(a, 1);
    const size_t p = a < text.size() ? kLetters.find(text[a]) : std::string_view::npos;
    if (p == std::string_view::npos) throw FormatError(FormatError::Kind::Format, "unknown number suffix");
    // These 12 zeros stand for T, and each letter from "a" on adds three more, so "aa" means 15
    // zeros.
    text.replace(a, 1, std::string(12, '0'));
    for (size_t i = 0; i <= p; ++i) text += "000";
    k -= 2;
    suffix = true;
  }
  // Without a suffix the dots count as group separators and nothing is cut: 1.234.567 gives
  // 1234567.
  if (!suffix) k = 0;
  if (k > 0) {
    if (static_cast<size_t>(k) > text.size()) throw FormatError(FormatError::Kind::Format, "malformed number text");
    // Decimals finer than the suffix allows are cut, not rounded: 1.2345K gives 1234.
    text.resize(text.size() - static_cast<size_t>(k));
  }
  return StringUtils::ReplaceAll(text, ".", "");
}

std::string objExtend::toTimeHour(int32_t seconds) {
  return toTimeHour(seconds, plat::DeviceInfo::DecimalSeparator());
}

std::string objExtend::toTimeHour(int32_t seconds, char decimalSeparator) {
  // Hours within the day and minutes, each carrying the duration's sign.
  const int64_t s = seconds;
  // Whole days and leftover seconds are dropped: 90000 seconds is 25 hours, which counts as 60
  // minutes and prints as 1.0H with a point separator.
  const int64_t minutes = s / 3600 % 24 * 60 + s / 60 % 60;
  const uint64_t magnitude = static_cast<uint64_t>(minutes < 0 ? -minutes : minutes);
  // Hundredths of an hour, rounded half away from zero.
  const uint64_t hundredths = (magnitude * 100 + 30) / 60;
  std::string text = minutes < 0 ? "-" : "";
  if (hundredths >= 100) text += std::to_string(hundredths / 100);
  text += decimalSeparator;
  text += static_cast<char>('0' + hundredths / 10 % 10);
  if (hundredths % 10 != 0) text += static_cast<char>('0' + hundredths % 10);
  return text + "H";
}

std::string objExtend::RemoveRichTextTag(std::string_view input, std::string_view tag, bool isStart) {
  std::string text(input);
  // The closing tag goes in either case; isStart also removes the opening one, in its plain form
  // without a value.
  if (isStart) text = StringUtils::ReplaceAll(text, "<" + std::string(tag) + ">", "");
  return StringUtils::ReplaceAll(text, "</" + std::string(tag) + ">", "");
}

std::string objExtend::RemoveRichTextDynamicTag(std::string_view input, std::string_view tag) {
  std::string text(input);
  const std::string opening = "<" + std::string(tag) + "=";
  // Each pass erases one opening tag, so the text shrinks until the search finds none.
  for (size_t at; (at = text.find(opening)) != std::string::npos;) {
    const size_t close = text.find('>', at);
    if (close == std::string::npos) throw FormatError(FormatError::Kind::Argument, "rich-text tag without its \">\"");
    text.erase(at, close - at + 1);
  }
  return StringUtils::ReplaceAll(text, "</" + std::string(tag) + ">", "");
}
