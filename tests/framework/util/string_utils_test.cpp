#include "framework/util/string_utils.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "framework/util/format_error.h"

namespace {

// Surrounding whitespace and one leading sign are accepted; a lone sign, inner space, stray
// character or value outside 32 bits gives 0. A caller therefore cannot tell "0" from "12a" by the
// result.
TEST(StringUtils, ToIntReadsAWholeDecimalIntegerOrGivesZero) {
  struct Case {
    const char* text;
    int32_t value;
  };
  for (const Case c : {Case{"42", 42}, Case{" 42 ", 42}, Case{"\t-7\n", -7}, Case{"+5", 5}, Case{"12a", 0},
                       Case{"", 0}, Case{"-", 0}, Case{"+-3", 0}, Case{"1 2", 0}, Case{"2147483647", 2147483647},
                       Case{"2147483648", 0}, Case{"-2147483648", -2147483647 - 1}, Case{"4.0", 0}}) {
    EXPECT_EQ(StringUtils::toInt(c.text), c.value) << "\"" << c.text << "\"";
  }
}

}  // namespace

namespace {

struct TextCase {
  int64_t value;
  const char* text;
};

TEST(StringUtils, MoneyTextsPutADotBetweenGroupsOfThreeDigits) {
  // Digits are grouped from the right and the minus sign is not counted, so -123 gets no dot.
  // INT64_MIN is listed because its magnitude does not fit in int64_t, so simply negating it would
  // overflow.
  for (const TextCase c : {TextCase{0, "0"}, {100, "100"}, {999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"},
                           {-1234, "-1.234"}, {-123, "-123"}, {-1000000, "-1.000.000"},
                           {INT64_MIN, "-9.223.372.036.854.775.808"}, {INT64_MAX, "9.223.372.036.854.775.807"}}) {
    EXPECT_EQ(StringUtils::convertMoneyAndAddDot(c.value), c.text) << c.value;
    EXPECT_EQ(StringUtils::addDotMoney(c.value), c.text) << c.value;
  }
  EXPECT_EQ(StringUtils::convertMoneyAndAddDot(INT32_MIN), "-2.147.483.648");
  EXPECT_EQ(StringUtils::convertMoneyAndAddDot(INT32_MAX), "2.147.483.647");
}

TEST(StringUtils, MoneyWithTextTruncatesToTwoDecimalsAndStopsAtATrillion) {
  // Shortening starts at 10000. 10005 is 10.005K, cut to 10.00 and shown as "10K", while 10100
  // keeps both decimals; 999999 gives 999.99K because nothing is rounded up. Negative values only
  // get dots, and a trillion comes out as bare digits.
  for (const TextCase c : {TextCase{9999, "9.999"}, {10000, "10K"}, {10005, "10K"}, {10010, "10.01K"},
                           {10100, "10.10K"}, {12345, "12.34K"}, {999999, "999.99K"}, {1234567, "1.23M"},
                           {1000000000, "1B"}, {999999999999, "999.99B"}, {1000000000000, "1000000000000"},
                           {-50000, "-50.000"}}) {
    EXPECT_EQ(StringUtils::convertMoneyAndAddText(c.value), c.text) << c.value;
  }
  EXPECT_EQ(StringUtils::convertMoneyAndAddText(int32_t{12345}), "12.34K");
}

TEST(StringUtils, ClockTexts) {
  struct Case {
    int32_t seconds;
    const char* full;
    const char* shortText;
  };
  // 90061 seconds are 25 h 1 min 1 s: the full text does not wrap at 24 hours and the short one
  // drops the hours. For -61 the division truncates toward zero, so minutes and seconds each carry
  // a minus sign.
  for (const Case c : {Case{0, "00:00:00", "00:00"}, {59, "00:00:59", "00:59"}, {3725, "01:02:05", "02:05"},
                       {90061, "25:01:01", "01:01"}, {-61, "00:-01:-01", "-01:-01"}}) {
    EXPECT_EQ(StringUtils::ConvertSecondsToTimeString(c.seconds), c.full) << c.seconds;
    EXPECT_EQ(StringUtils::ConvertSecondsToShortTimeString(c.seconds), c.shortText) << c.seconds;
  }
}

TEST(StringUtils, ParsesRaiseOneErrorTypeTellingFormatFromOverflow) {
  EXPECT_EQ(StringUtils::toLong(" -9223372036854775808 "), INT64_MIN);
  EXPECT_EQ(StringUtils::toULong("18446744073709551615"), UINT64_MAX);
  EXPECT_DOUBLE_EQ(StringUtils::toDouble("2.5"), 2.5);
  EXPECT_FLOAT_EQ(StringUtils::toFloat("-0.25"), -0.25f);
  EXPECT_EQ(StringUtils::convertToInt("+12"), 12);
  EXPECT_EQ(StringUtils::convertStringDotToInt("1.5K"), 1500);
  // The suffix aa scales by 10^15, so 1.5aa is 1500 followed by twelve zeros.
  EXPECT_EQ(StringUtils::toString(StringUtils::toBigInt("1.5aa")), "1500000000000000");

  // Returns the kind of the FormatError that parse raises. If nothing is thrown, ADD_FAILURE
  // already fails the test and the returned Argument only satisfies the return type, so a row
  // expecting Argument cannot pass by accident.
  const auto kind = [](auto parse) {
    try {
      parse();
    } catch (const FormatError& error) {
      return error.kind();
    }
    ADD_FAILURE() << "no FormatError";
    return FormatError::Kind::Argument;
  };
  using K = FormatError::Kind;
  EXPECT_EQ(kind([] { StringUtils::toLong("12a"); }), K::Format);
  EXPECT_EQ(kind([] { StringUtils::toLong("9223372036854775808"); }), K::Overflow);
  // A well-formed number below the unsigned range counts as Overflow, not as Format.
  EXPECT_EQ(kind([] { StringUtils::toULong("-1"); }), K::Overflow);
  EXPECT_EQ(kind([] { StringUtils::convertToInt("2147483648"); }), K::Overflow);
  EXPECT_EQ(kind([] { StringUtils::toDouble(""); }), K::Format);
  EXPECT_EQ(kind([] { StringUtils::toDouble("1e999"); }), K::Overflow);
  // 1e39 fits in a double but lies above the largest float, about 3.4e38.
  EXPECT_EQ(kind([] { StringUtils::toFloat("1e39"); }), K::Overflow);
  EXPECT_EQ(kind([] { StringUtils::toBigInt("1.5zz"); }), K::Format);
  EXPECT_EQ(kind([] { StringUtils::startWithNumberic(""); }), K::Argument);
  EXPECT_EQ(kind([] { StringUtils::insertWhiteSpaceEvery("abc", 0); }), K::Argument);
  EXPECT_EQ(kind([] { StringUtils::FormartString("{1}", {int64_t{1}}); }), K::Format);
  EXPECT_EQ(kind([] { StringUtils::FormartString("{0", {int64_t{1}}); }), K::Format);
}

TEST(StringUtils, SpacesTagsAndCompositeFormatting) {
  // Only the space character is removed; the tab stays, just as isHaveWhiteSpace ignores one
  // below.
  EXPECT_EQ(StringUtils::clearWhiteSpace(" 1 2\t3 "), "12\t3");
  EXPECT_EQ(StringUtils::insertWhiteSpaceEvery("1234567", 3), "123 456 7");
  // A length that is an exact multiple of the group size must not leave a trailing space.
  EXPECT_EQ(StringUtils::insertWhiteSpaceEvery("123456", 3), "123 456");
  EXPECT_TRUE(StringUtils::isHaveWhiteSpace("a b"));
  EXPECT_FALSE(StringUtils::isHaveWhiteSpace("a\tb"));
  EXPECT_TRUE(StringUtils::startWithNumberic("7a"));
  EXPECT_FALSE(StringUtils::startWithNumberic("a7"));
  // Width 4 pads "ab" on the left, -3 would pad on the right but "1.5" already fills it, doubled
  // braces print one brace, and D3 turns 7 into 007.
  EXPECT_EQ(StringUtils::FormartString("{0}/{1,4}|{2,-3}|{{{0:D3}}}", {int64_t{7}, std::string("ab"), 1.5}),
            "7/  ab|1.5|{007}");
  EXPECT_EQ(StringUtils::FormartString1("Level {0}", 12), "Level 12");
  EXPECT_EQ(StringUtils::ReplaceTag("Win {n} coins, {n}!", "{n}", "50"), "Win 50 coins, 50!");
}

}  // namespace
