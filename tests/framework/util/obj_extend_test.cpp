/*
 * Checks the text helpers for shortened numbers, hours and tagged strings. ToKMBTA() shortens a
 * string of digits and clearDot() expands a short form back into digits, so their suffix tables
 * must agree. Malformed input is expected to throw FormatError.
 */
#include "framework/util/obj_extend.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/util/format_error.h"
#include "framework/util/string_extension.h"
#include "platform/device/device_info.h"

namespace {

std::string Digits(const std::string& lead, size_t zeros) { return lead + std::string(zeros, '0'); }

TEST(ObjExtend, AbbreviatedNumbersFromDigitStrings) {
  struct Case {
    std::string number;
    const char* text;
  };
  // Halves round away from zero, so 1.25 gives 1.3K. Rounding does not move up a unit: 999.95
  // thousand stays 1000K. Text that already has a suffix comes back unchanged.
  for (const Case& c : {Case{"999", "999"}, {"1234", "1.2K"}, {"1250", "1.3K"}, {"12345", "12.3K"},
                        {"999950", "1000K"}, {"1234567", "1.23M"}, {"1235000", "1.24M"}, {Digits("1", 9), "1B"},
                        {Digits("1", 12), "1T"}, {"1234567890123", "1.235T"}, {Digits("1", 15), "1aa"},
                        {Digits("15", 16), "150aa"}, {Digits("1", 18), "1ab"}, {Digits("1", 72), "1at"},
                        {Digits("9995", 71), "1,000at"}, {"-1234", "-1.2K"}, {"1.5K", "1.5K"}, {"2aa", "2aa"}}) {
    EXPECT_EQ(objExtend::ToKMBTA(c.number), c.text) << c.number;
  }
  // The last suffix, at, stands for 72 zeros, so a 1 with 75 zeros has none left.
  EXPECT_THROW(objExtend::ToKMBTA(Digits("1", 75)), FormatError);
}

TEST(ObjExtend, ClearDotExpandsEverySuffix) {
  struct Case {
    const char* text;
    std::string digits;
  };
  // Each decimal digit uses up one zero of the suffix: 2.25M is 225 and 6 - 2 = 4 zeros. Without a
  // suffix the dot is simply dropped.
  for (const Case& c : {Case{"1.5K", "1500"}, {"12K", "12000"}, {"2.25M", Digits("225", 4)}, {"3B", Digits("3", 9)},
                        {"1.5T", Digits("15", 11)}, {"1.5aa", Digits("15", 14)}, {"1aa", Digits("1", 15)},
                        {"2.5ab", Digits("25", 17)}, {"7at", Digits("7", 72)}, {"1 234", "1234"},
                        {"1.234", "1234"}}) {
    EXPECT_EQ(objExtend::clearDot(c.text), c.digits) << c.text;
  }
  EXPECT_THROW(objExtend::clearDot("1a"), FormatError);
  EXPECT_THROW(objExtend::clearDot("1az"), FormatError);
}

TEST(ObjExtend, TimeHourUsesTheCultureSeparator) {
  struct Case {
    int32_t seconds;
    const char* dot;
  };
  // Whole days and odd seconds are dropped: 91859 s is 25 h 30 min 59 s and reads 1.5H.
  for (const Case c : {Case{5400, "1.5H"}, {3600, "1.0H"}, {4500, "1.25H"}, {1800, ".5H"}, {0, ".0H"},
                       {60, ".02H"}, {90000 + 1800 + 59, "1.5H"}, {-1800, "-.5H"}}) {
    EXPECT_EQ(objExtend::toTimeHour(c.seconds, '.'), c.dot) << c.seconds;
  }
  EXPECT_EQ(objExtend::toTimeHour(1800, ','), ",5H");
  plat::DeviceInfo::SetDecimalSeparator(',');
  EXPECT_EQ(objExtend::toTimeHour(5400), "1,5H");
  // The separator is shared state, so it is reset lest the comma reach later tests.
  plat::DeviceInfo::SetDecimalSeparator('\0');
}

TEST(ObjExtend, RichTextTagsAndReplacingBetweenMarkers) {
  EXPECT_EQ(objExtend::RemoveRichTextTag("<b>a</b><b>b</b>", "b", true), "ab");
  // With false just the closing tag goes.
  EXPECT_EQ(objExtend::RemoveRichTextTag("<b>a</b>", "b", false), "<b>a");
  EXPECT_EQ(objExtend::RemoveRichTextDynamicTag("<color=#fff>x</color> <color=red>y</color>", "color"), "x y");
  EXPECT_THROW(objExtend::RemoveRichTextDynamicTag("<color=red x", "color"), FormatError);

  EXPECT_EQ(StringExtension::ReplaceStringBetween("[ab] and ab", "[", "]", "Z"), "[Z] and Z");
  EXPECT_THROW(StringExtension::ReplaceStringBetween("a]b[", "[", "]", "Z"), FormatError);
  EXPECT_THROW(StringExtension::ReplaceStringBetween("[ab", "[", "]", "Z"), FormatError);
  // Empty text between the markers is refused, like missing or reversed markers.
  EXPECT_THROW(StringExtension::ReplaceStringBetween("[]", "[", "]", "Z"), FormatError);
}

}  // namespace
