#pragma once
// Abbreviated number texts (K, M, B, T, then "aa" to "at" for each further
// factor of 1000) and their inverse, worked on decimal digits so any size
// reads exactly; clock and rich-text helpers beside them.
#include <cstdint>
#include <string>
#include <string_view>

// A namespace, as the object helpers of copy_all_to.h share it.
namespace objExtend {

// 1234 gives 1.2K, 1234567 gives 1.23M, 10^15 gives 1aa; the scaled forms
// round half away from zero. Raises FormatError on a text clearDot cannot
// read or a number past the "at" suffix.
std::string ToKMBTA(std::string_view numstr);
// The plain digits an abbreviated text stands for: 1.5K gives 1500.
std::string clearDot(std::string_view v);
// Hours and minutes of the duration as decimal hours, ".0#", then "H":
// 5400 gives 1.5H, 1800 gives .5H.
std::string toTimeHour(int32_t seconds);
std::string toTimeHour(int32_t seconds, char decimalSeparator);
std::string RemoveRichTextTag(std::string_view input, std::string_view tag, bool isStart);
// Every "<tag=...>" opening and every "</tag>" closing removed.
std::string RemoveRichTextDynamicTag(std::string_view input, std::string_view tag);

}  // namespace objExtend
