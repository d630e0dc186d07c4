#pragma once
// Self-test of the vector scrambler, run when a scene holding it starts:
// _checkTimes random vectors are encoded and decoded, each logged with its
// encoding and decoding, and flagged when the decoding strays further than
// the threshold. Findings go to the log at warning level.
#include <cstdint>
#include <string>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Runtime::Encryption {

class Vector3EncryptorCheck final : public plat::Component {
 public:
  int32_t _checkTimes = 0;
  float _maxFloatNumber = 10000;
  float _acceptableDeviationThreshold = 0.01f;

  void TestEncryption();

  // Vectors whose decoding strayed too far.
  int64_t failures() const { return failures_; }

 protected:
  void Start() override;

 private:
  int64_t failures_ = 0;
};

// The engine's text form of a vector: "(1.00, -2.50, 3.14)".
std::string VectorText(plat::Vec3 v);

}  // namespace Runtime::Encryption
