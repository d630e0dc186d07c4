/*
 * Checks the easing functions against a table of known values, and the keyframe curve class
 * against results that can be worked out by hand. The table has one row per ease, in enum order,
 * and serves two tests: one samples each function at four points, the other proves that the rows
 * match the enum and that names convert both ways. The curve tests cover smooth, straight,
 * unsorted and empty key sets.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/tween/animation_curve.h"

namespace plat {
namespace {

// Expected results at inputs 0, 0.25, 0.5 and 1. The two inner points tell apart families that
// share their ends.
struct EaseCase {
  Ease ease;
  float at0, at_quarter, at_half, at1;
};

// Values of the standard formulas, computed independently in double precision.
constexpr std::array<EaseCase, kEaseCount> kCases = {{
    {Ease::Linear, 0.0f, 0.2500000f, 0.5000000f, 1.0f},
    {Ease::InSine, 0.0f, 0.0761205f, 0.2928932f, 1.0f},
    {Ease::OutSine, 0.0f, 0.3826834f, 0.7071068f, 1.0f},
    {Ease::InOutSine, 0.0f, 0.1464466f, 0.5000000f, 1.0f},
    {Ease::InQuad, 0.0f, 0.0625000f, 0.2500000f, 1.0f},
    {Ease::OutQuad, 0.0f, 0.4375000f, 0.7500000f, 1.0f},
    {Ease::InOutQuad, 0.0f, 0.1250000f, 0.5000000f, 1.0f},
    {Ease::InCubic, 0.0f, 0.0156250f, 0.1250000f, 1.0f},
    {Ease::OutCubic, 0.0f, 0.5781250f, 0.8750000f, 1.0f},
    {Ease::InOutCubic, 0.0f, 0.0625000f, 0.5000000f, 1.0f},
    {Ease::InQuart, 0.0f, 0.0039062f, 0.0625000f, 1.0f},
    {Ease::OutQuart, 0.0f, 0.6835938f, 0.9375000f, 1.0f},
    {Ease::InOutQuart, 0.0f, 0.0312500f, 0.5000000f, 1.0f},
    {Ease::InQuint, 0.0f, 0.0009766f, 0.0312500f, 1.0f},
    {Ease::OutQuint, 0.0f, 0.7626953f, 0.9687500f, 1.0f},
    {Ease::InOutQuint, 0.0f, 0.0156250f, 0.5000000f, 1.0f},
    {Ease::InExpo, 0.0f, 0.0055243f, 0.0312500f, 1.0f},
    {Ease::OutExpo, 0.0f, 0.8232233f, 0.9687500f, 1.0f},
    {Ease::InOutExpo, 0.0f, 0.0156250f, 0.5000000f, 1.0f},
    {Ease::InCirc, 0.0f, 0.0317542f, 0.1339746f, 1.0f},
    {Ease::OutCirc, 0.0f, 0.6614378f, 0.8660254f, 1.0f},
    {Ease::InOutCirc, 0.0f, 0.0669873f, 0.5000000f, 1.0f},
    {Ease::InBack, 0.0f, -0.0641366f, -0.0876975f, 1.0f},
    {Ease::OutBack, 0.0f, 0.8174097f, 1.0876975f, 1.0f},
    {Ease::InOutBack, 0.0f, -0.0996818f, 0.5000000f, 1.0f},
    {Ease::InElastic, 0.0f, -0.0055243f, -0.0156250f, 1.0f},
    {Ease::OutElastic, 0.0f, 0.9116117f, 1.0156250f, 1.0f},
    {Ease::InOutElastic, 0.0f, 0.0119694f, 0.5000000f, 1.0f},
    {Ease::InBounce, 0.0f, 0.0273438f, 0.2343750f, 1.0f},
    {Ease::OutBounce, 0.0f, 0.4726562f, 0.7656250f, 1.0f},
    {Ease::InOutBounce, 0.0f, 0.1171875f, 0.5000000f, 1.0f},
}};

// The inner points get a wider tolerance than the ends, as their table values are rounded to seven
// decimals.
TEST(Ease, EveryCurveMatchesItsFormulaAtTheEndsAQuarterAndHalfway) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(std::string(EaseName(c.ease)));
    EXPECT_NEAR(EvaluateEase(c.ease, 0.0f), c.at0, 1e-6f);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.25f), c.at_quarter, 1e-5f);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.at_half, 1e-5f);
    EXPECT_NEAR(EvaluateEase(c.ease, 1.0f), c.at1, 1e-6f);
  }
}

TEST(Ease, TheTableCoversEveryEaseAndNamesRoundTrip) {
  for (int i = 0; i < kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    // A new ease needs its row at the same position. With a row missing, the array's tail would be
    // zero-filled, and its ease would no longer equal its index.
    EXPECT_EQ(kCases[static_cast<size_t>(i)].ease, ease);
    EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
  }
  // An unknown name gives an empty optional, not the default ease.
  EXPECT_FALSE(EaseFromName("OutWobble").has_value());
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(AnimationCurve, HermiteKeysFollowTheirTangentsAndHoldOutsideTheKeys) {
  // Flat ends give the smoothstep curve 3s^2 - 2s^3.
  const AnimationCurve smooth = AnimationCurve::EaseInOut();
  // Works out to 0.1875 - 0.03125 = 0.15625, below the 0.25 of a straight line.
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 3 * 0.0625f - 2 * 0.015625f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
  // Before the first key and after the last, the curve holds that key's value and does not
  // extrapolate.
  EXPECT_FLOAT_EQ(smooth.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(2.0f), 1.0f);
  // Tangents equal to the chord slope make the segment straight.
  const AnimationCurve straight({{0, 0, 2, 2}, {2, 4, 2, 2}});
  // The chord rises 4 over 2 units of time, a slope of 2, so the value is twice the time.
  EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(straight.Evaluate(1.5f), 3.0f);
  // Keys out of order are sorted; of two keys at one time the later wins.
  const AnimationCurve unordered({{1, 5, 0, 0}, {0, 1, 0, 0}, {1, 7, 0, 0}});
  // Three keys went in; the one with value 5 is dropped in favour of the later 7 at the same time.
  ASSERT_EQ(unordered.keys().size(), 2u);
  EXPECT_FLOAT_EQ(unordered.Evaluate(1.0f), 7.0f);
  // A curve without keys evaluates to 0.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

TEST(AnimationCurve, PiecewiseIsLinearBetweenItsPoints) {
  // Given out of order: sorted by x they rise from 0 to 1 at 0.5 and fall back to 0 at 1.
  const Vec2 points[] = {{1, 0}, {0, 0}, {0.5f, 1}};
  const AnimationCurve curve = AnimationCurve::Piecewise(points);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
  // A quarter of the way down the falling half: 1 - 0.125 / 0.5 = 0.75. Smoothed tangents would
  // give another value here.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.625f), 0.75f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 0.0f);
}

}  // namespace
}  // namespace plat
