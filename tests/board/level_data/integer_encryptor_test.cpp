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

TEST(IntegerEncryptor, MultiplierZeroOnlySubtractsTheOffset) {
  EXPECT_EQ(IntegerEncryptor::Encode(0, 0), -IntegerEncryptor::OffsetValue);
  EXPECT_EQ(IntegerEncryptor::Encode(12345, 0), 12345 - IntegerEncryptor::OffsetValue);
  // Below the smallest int32 the subtraction wraps round to the top.
  const int64_t wrapped = static_cast<int64_t>(kMin) - IntegerEncryptor::OffsetValue + (int64_t{1} << 32);
  EXPECT_EQ(IntegerEncryptor::Encode(kMin, 0), static_cast<int32_t>(wrapped));
}

TEST(IntegerEncryptor, MatchesTheWrappingFormulaWhereSignedMathWouldOverflow) {
  // k = m * K overflows int32 for large multipliers; the scrambled value is
  // defined by 32-bit wrap-around, the form every tool must reproduce.
  const int32_t m = 1000003;
  const uint32_t k = static_cast<uint32_t>(m) * static_cast<uint32_t>(IntegerEncryptor::SecretKey);
  const uint32_t expected = k ^ (static_cast<uint32_t>(kMax) + k - static_cast<uint32_t>(IntegerEncryptor::OffsetValue));
  EXPECT_EQ(static_cast<uint32_t>(IntegerEncryptor::Encode(kMax, m)), expected);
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
