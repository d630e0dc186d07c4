#pragma once
// The check of the debug access code. The settings hold only the code's
// SHA-256 digest; a typed code is hashed and the two digests are compared in
// constant time, so neither the code nor its digest needs to be kept,
// logged or compared byte by byte.
#include <string>
#include <string_view>

namespace Qorv::Tazzle {

class DebugAccessCode {
 public:
  // 64 hexadecimal digits, either case.
  static bool IsDigest(std::string_view text);
  // The SHA-256 digest of `text` as 64 lower-case hex digits.
  static std::string Sha256Hex(std::string_view text);
  // Whether `typed` hashes to `digest`. A digest of the wrong shape refuses
  // every code, with one log line that never shows it.
  static bool Matches(std::string_view typed, std::string_view digest);
};

}  // namespace Qorv::Tazzle
