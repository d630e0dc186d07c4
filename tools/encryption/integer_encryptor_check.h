#pragma once
// Self-test of the integer scrambler, run when a scene holding it starts:
// every value in [-max, max] must decode to itself under every multiplier
// 1.._maxLevel, and no two values may share an encoding under _maxLevel.
// Findings go to the log at warning level.
#include <cstdint>

#include "platform/scene/component.h"

namespace Runtime::Encryption {

class IntegerEncryptorCheck final : public plat::Component {
 public:
  int32_t _maxLevel = 1;
  int32_t _maxIntegerNumber = 10000;

  // "Encryption is wrong" for each value and multiplier that does not round-trip.
  void TestEncryption();
  // "Collision found: Encode(v) = e" naming the later value, or "No collisions found.".
  void TestCollisions();

  // Failures found by the tests run so far.
  int64_t failures() const { return failures_; }

 protected:
  void Start() override;

 private:
  int64_t failures_ = 0;
};

}  // namespace Runtime::Encryption
