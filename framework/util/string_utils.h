#pragma once
// Text helpers of the panels, in the global namespace like the other
// formatting helpers.
#include <cstdint>
#include <string_view>

class StringUtils {
 public:
  // The decimal integer the text denotes, white space around it and a sign
  // allowed; 0 when it is not an integer or does not fit 32 bits.
  static int32_t toInt(std::string_view text);
};
