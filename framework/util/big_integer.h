#pragma once
// An integer of any size held as its decimal digits: the abbreviated number
// texts reach 10^72 and beyond, and only ever read, count and print digits.
#include <string>
#include <string_view>

class BigInteger {
 public:
  BigInteger() = default;
  // Optional white space around, an optional sign, then decimal digits;
  // FormatError(Format) otherwise.
  static BigInteger Parse(std::string_view text);

  bool negative() const { return negative_; }
  // The magnitude's digits without leading zeros ("0" for zero).
  const std::string& digits() const { return digits_; }
  std::string ToString() const { return negative_ ? "-" + digits_ : digits_; }
  friend bool operator==(const BigInteger&, const BigInteger&) = default;

 private:
  bool negative_ = false;
  std::string digits_ = "0";
};
