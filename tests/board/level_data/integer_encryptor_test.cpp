#include "board/level_data/integer_encryptor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

#include "board/level_data/vector3_encryptor.h"

namespace Runtime::Encryption {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(IntegerEncryptor, DecodeUndoesEncodeAcrossTheWholeRange) {
  const int32_t values[] = {0, -1, 1, 100, kMax, kMin, kMax - 1, kMin + 1};
  const int32_t multipliers[] = {0, 1, 2, 12, 9999, kMax, kMin, -1};
  for (int32_t m : multipliers) {
    for (int32_t v : values) {
      EXPECT_EQ(IntegerEncryptor::Decode(IntegerEncryptor::Encode(v, m), m), v) << "v=" << v << " m=" << m;
    }
  }
}

// Known pairs, worked out by hand in 32-bit wrap-around arithmetic; the
// shipped difficulty file holds the first three (level 1's thresholds 0 and
// 25 and its colour 1). Tools that scramble must reproduce every one.
TEST(IntegerEncryptor, EncodesKnownPairs) {
  struct Pair {
    int32_t value;
    int32_t multiplier;
    int32_t encoded;
  };
  const Pair pairs[] = {
      {0, 1, 181457100},
      {25, 1, 181457125},
      {1, 1, 181457101},
      {100, 12, 166810424},
      {kMax, 1000003, -1974415033},  // m * K overflows: wraps
      {-1, kMin, -164581181},
      {kMin, 0, 1982902468},         // below the smallest int32 the subtraction wraps to the top
  };
  for (const Pair& p : pairs) {
    EXPECT_EQ(IntegerEncryptor::Encode(p.value, p.multiplier), p.encoded) << p.value << " with " << p.multiplier;
    EXPECT_EQ(IntegerEncryptor::Decode(p.encoded, p.multiplier), p.value) << p.encoded << " with " << p.multiplier;
  }
}

TEST(IntegerEncryptor, EncodesDistinctValuesToDistinctCodes) {
  std::set<int32_t> codes;
  for (int32_t v = -10000; v <= 10000; ++v) codes.insert(IntegerEncryptor::Encode(v, 1));
  EXPECT_EQ(codes.size(), 20001u);
}

TEST(IntegerEncryptor, IsUsableAtCompileTime) {
  static_assert(IntegerEncryptor::Decode(IntegerEncryptor::Encode(42, 7), 7) == 42);
  static_assert(IntegerEncryptor::Encode(42, 7) != 42);
}

TEST(Vector3Encryptor, DecodesCloseToTheInput) {
  const plat::Vec3 inputs[] = {{0, 0, 0}, {1, -2, 3}, {10000, -10000, 0.5f}, {-3.25f, 7.75f, -9999.5f}};
  for (plat::Vec3 v : inputs) {
    const plat::Vec3 encoded = Vector3Encryptor::Encode(v);
    const plat::Vec3 decoded = Vector3Encryptor::Decode(encoded);
    EXPECT_LE(plat::Vec3::Distance(decoded, v), 0.01f) << v.x << "," << v.y << "," << v.z;
  }
  EXPECT_NE(Vector3Encryptor::Encode({1, 1, 1}), (plat::Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace Runtime::Encryption
