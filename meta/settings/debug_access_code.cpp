/*
 * Hashes text with SHA-256 through OpenSSL and checks a typed code against a stored hex digest.
 * Matches tests the digest's shape with IsDigest, decodes it to 32 bytes, hashes the typed text
 * and compares the two byte arrays.
 */
#include "meta/settings/debug_access_code.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/log/log.h"

namespace Qorv::Tazzle {
namespace {

constexpr size_t kDigestBytes = 32;
using Digest = std::array<unsigned char, kDigestBytes>;

// Gives 0 to 15, or -1 for a character that is no hex digit; IsDigest relies on the sign.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Hash(std::string_view text, Digest& out) {
  unsigned int size = 0;
  return EVP_Digest(text.data(), text.size(), out.data(), &size, EVP_sha256(), nullptr) == 1 && size == kDigestBytes;
}

}  // namespace

bool DebugAccessCode::IsDigest(std::string_view text) {
  return text.size() == kDigestBytes * 2 && std::all_of(text.begin(), text.end(), [](char c) { return HexValue(c) >= 0; });
}

std::string DebugAccessCode::Sha256Hex(std::string_view text) {
  Digest digest{};
  // A failed hash gives an empty string, which IsDigest would reject.
  if (!Hash(text, digest)) return {};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(kDigestBytes * 2);
  for (unsigned char byte : digest) {
    // High half first: byte 0xA7 becomes "a7".
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 0xF]);
  }
  return hex;
}

bool DebugAccessCode::Matches(std::string_view typed, std::string_view digest) {
  if (!IsDigest(digest)) {
    plat::Log::Warning("Debug access: the access code digest setting is not 64 hex digits; every code is refused");
    return false;
  }
  Digest expected{};
  // Two digits make one byte: "3f" gives 3 << 4 | 15 = 63. IsDigest has passed, so HexValue cannot
  // return -1 here.
  for (size_t i = 0; i < kDigestBytes; ++i)
    expected[i] = static_cast<unsigned char>(HexValue(digest[2 * i]) << 4 | HexValue(digest[2 * i + 1]));
  Digest actual{};
  if (!Hash(typed, actual)) {
    plat::Log::Error("Debug access: the digest could not be computed");
    return false;
  }
  return CRYPTO_memcmp(expected.data(), actual.data(), kDigestBytes) == 0;
}

}  // namespace Qorv::Tazzle
