/*
 * Builds a scene with one object per self-test and runs it to get a failure count. The order
 * matters: the scene is registered, then loaded, then stepped once so that the tests run, and the
 * counts are read last.
 */
#include "tools/encryption/scrambler_check_scene.h"

#include "platform/world/world.h"
#include "tools/encryption/integer_encryptor_check.h"
#include "tools/encryption/vector3_encryptor_check.h"

namespace Runtime::Encryption {

void RegisterScramblerCheckScene(plat::World& world, ScramblerCheckSettings settings) {
  // Settings are captured by value because the scene is built later, when it is loaded. The fields
  // are filled in before the first frame, where the tests read them.
  world.scenes().Register(kScramblerCheckScene, [settings](plat::World& w, plat::Scene&) {
    auto* integers = w.CreateGameObject("IntegerEncryptorCheck")->AddComponent<IntegerEncryptorCheck>();
    integers->_maxLevel = settings.maxLevel;
    integers->_maxIntegerNumber = settings.maxIntegerNumber;
    auto* vectors = w.CreateGameObject("Vector3EncryptorCheck")->AddComponent<Vector3EncryptorCheck>();
    vectors->_checkTimes = settings.vectors;
  });
}

int64_t RunScramblerChecks(plat::World& world, ScramblerCheckSettings settings) {
  RegisterScramblerCheckScene(world, settings);
  world.scenes().LoadScene(kScramblerCheckScene);
  world.Step();
  int64_t failures = 0;
  // Sums over the whole world, so checks in it from elsewhere would count too.
  for (const auto* check : world.FindObjectsOfType<IntegerEncryptorCheck>()) failures += check->failures();
  for (const auto* check : world.FindObjectsOfType<Vector3EncryptorCheck>()) failures += check->failures();
  return failures;
}

}  // namespace Runtime::Encryption
