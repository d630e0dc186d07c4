/*
 * Checks picks from a weighted table: one integer is drawn below the sum of the weights, and the
 * element whose share covers it gives the value. The fixture swaps the shared random source for
 * one that plays back draws or records the ranges asked for, and removes it after each test. The
 * last test runs on the engine's own seeded source to check the proportions.
 */
#include "framework/collections/probability.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace Qorv::Tazzle {
namespace {

// Answers every integer draw with the low end and records the range asked for.
class RangeRecorder final : public plat::RandomSource {
 public:
  float Range(float a, float) override { return a; }
  int32_t Range(int32_t a, int32_t b) override {
    ranges.emplace_back(a, b);
    return a;
  }
  std::vector<std::pair<int32_t, int32_t>> ranges;
};

class ProbabilityTest : public ::testing::Test {
 protected:
  // `Source` needs a default constructor. The reference is good until another source is installed.
  template <typename Source = plat::ScriptedRandom>
  Source& Install() {
    auto source = std::make_shared<Source>();
    plat::Random::SetSource(source);
    return *source;
  }
  plat::ScriptedRandom& Script(std::vector<int32_t> draws) {
    plat::ScriptedRandom& random = Install();
    for (int32_t d : draws) random.PushInt(d);
    return random;
  }
  void TearDown() override { plat::Random::SetSource(nullptr); }

  // Values count up from 10 in the order of the weights, so a picked value minus 10 is the
  // element's index.
  static IntProbability Table(std::vector<int32_t> weights) {
    IntProbability table;
    int32_t value = 10;
    for (int32_t w : weights) table.elements.push_back({{value++, w}});
    return table;
  }
};

TEST_F(ProbabilityTest, DrawsMapOntoTheWeightsInOrder) {
  const IntProbability table = Table({0, 3, 1});  // values 10, 11, 12
  // The running sums are 0, 3 and 4: the first element covers no draw, 11 covers 0 to 2 and 12
  // covers 3.
  const std::pair<int32_t, int32_t> cases[] = {{0, 11}, {1, 11}, {2, 11}, {3, 12}};
  for (auto [draw, expected] : cases) {
    plat::ScriptedRandom& random = Script({draw});
    EXPECT_EQ(table.PickValue(), expected) << "draw " << draw;
    EXPECT_EQ(random.IntDraws(), 1);
  }
}

TEST_F(ProbabilityTest, DrawsOverZeroToTheTotalExclusive) {
  RangeRecorder& random = Install<RangeRecorder>();
  (void)Table({0, 3, 1}).PickValue();
  (void)Table({0, 0}).PickValue();
  ASSERT_EQ(random.ranges.size(), 2u);
  EXPECT_EQ(random.ranges[0], std::make_pair(0, 4));
  // A total of zero still makes its draw, over an empty range.
  EXPECT_EQ(random.ranges[1], std::make_pair(0, 0));
}

TEST_F(ProbabilityTest, NoPositiveWeightGivesTheLastValue) {
  for (auto weights : {std::vector<int32_t>{0, 0}, std::vector<int32_t>{-5, 0, -1}}) {
    Script({0});
    // Weights {0, 0} give 11 and {-5, 0, -1} give 12.
    EXPECT_EQ(Table(weights).PickValue(), 10 + static_cast<int32_t>(weights.size()) - 1);
  }
}

TEST_F(ProbabilityTest, NegativeWeightsCountAsZero) {
  // Summed as given, -2 would cancel most of the 3 and shift every draw.
  const IntProbability table = Table({-2, 3, 1});
  // With -2 counted as 0 the sums are 0, 3 and 4, so a draw of 0 gives 11 and 3 gives 12.
  Script({0, 3});
  EXPECT_EQ(table.PickValue(), 11);
  EXPECT_EQ(table.PickValue(), 12);
}

TEST_F(ProbabilityTest, WeightsBeyondThe32BitRangeStillReachEveryElement) {
  // The first element covers 0 to 2^31 - 2, the second runs on to 2^32 - 3, and the third has only
  // 2^32 - 2.
  const IntProbability table = Table({INT32_MAX, INT32_MAX, 1});
  // Four 16-bit draws compose one 64-bit value; the total is 2^32 - 1.
  Script({0, 0, 0x8000, 0});  // 2^31: just past the first element
  EXPECT_EQ(table.PickValue(), 11);
  Script({0, 0, 0xFFFF, 0xFFFE});  // 2^32 - 2: the last place
  EXPECT_EQ(table.PickValue(), 12);
}

TEST_F(ProbabilityTest, EmptyTableThrowsOutOfRange) {
  plat::ScriptedRandom& random = Script({});
  EXPECT_THROW(IntProbability{}.PickValue(), std::out_of_range);
  // The table is found empty before the random source is asked.
  EXPECT_EQ(random.IntDraws(), 0);
}

TEST_F(ProbabilityTest, PicksFollowTheWeightsWithTheEngineSource) {
  plat::Random::InitState(7);
  const IntProbability table = Table({1, 0, 3});
  int counts[3] = {};
  for (int i = 0; i < 4000; ++i) ++counts[table.PickValue() - 10];
  EXPECT_EQ(counts[1], 0);
  // About 1000 picks are expected for the first value and 3000 for the third.
  EXPECT_NEAR(counts[2] / static_cast<double>(counts[0]), 3.0, 0.4);
}

}  // namespace
}  // namespace Qorv::Tazzle
