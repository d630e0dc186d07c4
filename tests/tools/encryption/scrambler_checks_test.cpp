/*
 * Runs the integer and vector encryptor checks as components of a small world and judges them by
 * their log lines and failure counts. The log capture is opened before a check runs, because the
 * lines are the main evidence. Three tests let one world step start the check, one calls the test
 * methods directly, and the last goes through the scene function that runs both checks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/world/world.h"
#include "tools/encryption/integer_encryptor_check.h"
#include "tools/encryption/scrambler_check_scene.h"
#include "tools/encryption/vector3_encryptor_check.h"

namespace Runtime::Encryption {
namespace {

TEST(IntegerEncryptorCheck, DefaultsWriteOnlyNoCollisions) {
  plat::World world;
  plat::LogCapture log;
  auto* check = world.CreateGameObject("Check")->AddComponent<IntegerEncryptorCheck>();
  world.Step();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, plat::LogLevel::Warning);
  EXPECT_EQ(log.Lines()[0].text, "No collisions found.");
  EXPECT_EQ(check->failures(), 0);
}

TEST(IntegerEncryptorCheck, BelowOneLevelTestsNoEncryption) {
  plat::World world;
  plat::LogCapture log;
  auto* check = world.CreateGameObject("Check")->AddComponent<IntegerEncryptorCheck>();
  // A level of 0 and a largest number of -1 leave nothing to encrypt, so the two calls together
  // log just the closing line of the collision search.
  check->_maxLevel = 0;
  check->_maxIntegerNumber = -1;
  check->TestEncryption();
  check->TestCollisions();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "No collisions found.");
}

// A passing vector logs its three forms and the rule; a failing one adds the
// refusal before the rule (the fifth message).
TEST(Vector3EncryptorCheck, FourWarningsPerPassingVectorFromTheEngineRandom) {
  for (const int vectors : {0, 2}) {
    plat::World world;
    auto random = std::make_shared<plat::ScriptedRandom>();
    // Six values make two vectors, drawn in the order x, y, z: 1.5, -2.25, 10000 and then -10000,
    // 0, 3. With zero vectors none of them is drawn.
    for (float v : {1.5f, -2.25f, 10000.0f, -10000.0f, 0.0f, 3.0f}) random->PushFloat(v);
    const auto previous = plat::Random::SetSource(random);
    plat::LogCapture log;
    auto* check = world.CreateGameObject("Check")->AddComponent<Vector3EncryptorCheck>();
    check->_checkTimes = vectors;
    world.Step();
    // The earlier source comes back before the expectations, since a failing ASSERT leaves the
    // function and would let the scripted source leak into later tests.
    plat::Random::SetSource(previous);
    EXPECT_EQ(random->FloatDraws(), 3 * vectors);
    ASSERT_EQ(log.Lines().size(), 4u * static_cast<size_t>(vectors));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, plat::LogLevel::Warning);
    if (vectors == 2) {
      EXPECT_EQ(log.Lines()[0].text, "Original Vector: (1.50, -2.25, 10000.00)");
      EXPECT_EQ(log.Lines()[3].text, "-----------------------------------------");
      EXPECT_EQ(log.Lines()[4].text, "Original Vector: (-10000.00, 0.00, 3.00)");
    }
    EXPECT_EQ(check->failures(), 0);
  }
}

TEST(Vector3EncryptorCheck, FlagsADecodingBeyondTheThreshold) {
  plat::World world;
  plat::LogCapture log;
  auto* check = world.CreateGameObject("Check")->AddComponent<Vector3EncryptorCheck>();
  check->_checkTimes = 1;
  // A threshold below zero makes the vector fail whatever its decoding, so the refusal takes index
  // 3 and the rule moves to index 4.
  check->_acceptableDeviationThreshold = -1;
  world.Step();
  ASSERT_EQ(log.Lines().size(), 5u);
  EXPECT_EQ(log.Lines()[3].text, "Can not accept this encryption!");
  EXPECT_EQ(check->failures(), 1);
}

TEST(ScramblerCheckScene, RunsBothChecksWhenTheSceneStarts) {
  plat::World world;
  plat::LogCapture log;
  EXPECT_EQ(RunScramblerChecks(world, {.maxLevel = 3, .maxIntegerNumber = 500, .vectors = 2}), 0);
  EXPECT_EQ(log.Count("No collisions found."), 1u);
  EXPECT_EQ(log.Count("Original Vector"), 2u);
  EXPECT_EQ(log.Count("Encryption is wrong"), 0u);
}

}  // namespace
}  // namespace Runtime::Encryption
