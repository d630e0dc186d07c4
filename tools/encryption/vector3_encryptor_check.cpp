/*
 * Sends random vectors through the encoder and back when the component starts, logging each stage
 * as text. A count of zero or less tests nothing.
 */
#include "tools/encryption/vector3_encryptor_check.h"

#include <charconv>

#include "board/level_data/vector3_encryptor.h"
#include "platform/log/log.h"
#include "platform/random/random.h"

namespace Runtime::Encryption {
namespace {

std::string Fixed2(float value) {
  // The longest finite float needs 43 characters: a sign, 39 digits, the point and two decimals.
  // to_chars writes no terminator, so the string ends at result.ptr.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string VectorText(plat::Vec3 v) { return "(" + Fixed2(v.x) + ", " + Fixed2(v.y) + ", " + Fixed2(v.z) + ")"; }

void Vector3EncryptorCheck::Start() { TestEncryption(); }

void Vector3EncryptorCheck::TestEncryption() {
  for (int32_t i = 1; i <= _checkTimes; ++i) {
    const float x = plat::Random::Range(-_maxFloatNumber, _maxFloatNumber);
    const float y = plat::Random::Range(-_maxFloatNumber, _maxFloatNumber);
    const float z = plat::Random::Range(-_maxFloatNumber, _maxFloatNumber);
    const plat::Vec3 original{x, y, z};
    const plat::Vec3 encoded = Vector3Encryptor::Encode(original);
    const plat::Vec3 decoded = Vector3Encryptor::Decode(encoded);
    plat::Log::Warning("Original Vector: " + VectorText(original));
    plat::Log::Warning("Encoded Vector: " + VectorText(encoded));
    plat::Log::Warning("Decoded Vector: " + VectorText(decoded));
    // Written so that a NaN distance counts as too far.
    if (!(plat::Vec3::Distance(decoded, original) <= _acceptableDeviationThreshold)) {
      // The distance covers all three axes together: an error of 0.006 on each gives about 0.0104,
      // which is over the default threshold of 0.01.
      plat::Log::Warning("Can not accept this encryption!");
      ++failures_;
    }
    plat::Log::Warning(std::string(41, '-'));
  }
}

}  // namespace Runtime::Encryption
