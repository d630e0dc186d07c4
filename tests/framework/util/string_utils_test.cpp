#include "framework/util/string_utils.h"

#include <gtest/gtest.h>

namespace {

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
