#pragma once
// The one exception the text helpers raise on input they cannot take: a text
// that is not a number of the asked type, a number that does not fit it, or an
// argument outside what the operation accepts.
#include <stdexcept>
#include <string>

class FormatError : public std::invalid_argument {
 public:
  enum class Kind { Format, Overflow, Argument };
  FormatError(Kind kind, const std::string& what) : std::invalid_argument(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};
