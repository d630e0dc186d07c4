#pragma once
// Scales vectors per axis; decoding an encoded vector may differ from the
// input in its last bits.
#include "platform/math/vector.h"

namespace Runtime::Encryption {

class Vector3Encryptor {
 public:
  static constexpr float KeyX = 3.7f;
  static constexpr float KeyY = 5.3f;
  static constexpr float KeyZ = 7.1f;
  static constexpr float TOTAL = 11.3f;

  static constexpr plat::Vec3 Encode(plat::Vec3 value) {
    return {(value.x * KeyX) / TOTAL, (value.y * KeyY) / TOTAL, (value.z * KeyZ) / TOTAL};
  }
  static constexpr plat::Vec3 Decode(plat::Vec3 encodedValue) {
    return {(encodedValue.x * TOTAL) / KeyX, (encodedValue.y * TOTAL) / KeyY,
            (encodedValue.z * TOTAL) / KeyZ};
  }
};

}  // namespace Runtime::Encryption
