#pragma once
// Scrambles the difficulty bands' numbers with a per-level multiplier. The
// game, the data and every authoring tool share these constants: data
// scrambled with other values decodes to garbage.
#include <cstdint>

namespace Runtime::Encryption {

class IntegerEncryptor {
 public:
  static constexpr int32_t SecretKey = 0x2B7E1516;
  static constexpr int32_t OffsetValue = 0x09CF4F3C;

  // k = m * K; k XOR (value + k - O), all wrapping in 32 bits.
  static constexpr int32_t Encode(int32_t value, int32_t secretKeyMultiplier) {
    const uint32_t k = Key(secretKeyMultiplier);
    return static_cast<int32_t>(k ^ (static_cast<uint32_t>(value) + k - kOffset));
  }
  // The exact inverse of Encode for every value and multiplier.
  static constexpr int32_t Decode(int32_t encodedValue, int32_t secretKeyMultiplier) {
    const uint32_t k = Key(secretKeyMultiplier);
    return static_cast<int32_t>(kOffset + (static_cast<uint32_t>(encodedValue) ^ k) - k);
  }

 private:
  static constexpr uint32_t kOffset = static_cast<uint32_t>(OffsetValue);
  static constexpr uint32_t Key(int32_t multiplier) {
    return static_cast<uint32_t>(multiplier) * static_cast<uint32_t>(SecretKey);
  }
};

}  // namespace Runtime::Encryption
