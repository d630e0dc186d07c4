/*
 * Tries the integer encoding exhaustively when the component starts, first for round trips and
 * then for collisions. Both tests add to failures_, which is never reset, so running them again
 * adds to the earlier count.
 */
#include "tools/encryption/integer_encryptor_check.h"

#include <string>
#include <unordered_set>

#include "board/level_data/integer_encryptor.h"
#include "platform/log/log.h"

namespace Runtime::Encryption {

void IntegerEncryptorCheck::Start() {
  TestEncryption();
  TestCollisions();
}

// A value that fails under two multipliers counts as two failures. With the default fields this
// makes 20001 round trips, -10000 to 10000 under multiplier 1.
void IntegerEncryptorCheck::TestEncryption() {
  // 64-bit bounds, so a maximum of the whole int32 range ends the loops.
  for (int64_t m = 1; m <= _maxLevel; ++m)
    for (int64_t v = -int64_t{_maxIntegerNumber}; v <= _maxIntegerNumber; ++v) {
      const auto value = static_cast<int32_t>(v);
      const auto multiplier = static_cast<int32_t>(m);
      if (IntegerEncryptor::Decode(IntegerEncryptor::Encode(value, multiplier), multiplier) != value) {
        plat::Log::Warning("Encryption is wrong");
        ++failures_;
      }
    }
}

void IntegerEncryptorCheck::TestCollisions() {
  std::unordered_set<int32_t> seen;
  // A negative maximum would turn into a huge size here; the loop below then has nothing to visit.
  if (_maxIntegerNumber >= 0) seen.reserve(static_cast<size_t>(_maxIntegerNumber) * 2 + 1);
  bool collided = false;
  for (int64_t v = -int64_t{_maxIntegerNumber}; v <= _maxIntegerNumber; ++v) {
    const int32_t encoded = IntegerEncryptor::Encode(static_cast<int32_t>(v), _maxLevel);
    // Three values sharing one encoding give two failures, as the first is inserted without
    // complaint.
    if (!seen.insert(encoded).second) {
      plat::Log::Warning("Collision found: Encode(" + std::to_string(v) + ") = " + std::to_string(encoded));
      collided = true;
      ++failures_;
    }
  }
  if (!collided) plat::Log::Warning("No collisions found.");
}

}  // namespace Runtime::Encryption
