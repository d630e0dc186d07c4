/*
 * Tests tween tracks, which turn a factor into property values. The reflection tracks write
 * members selected by component and name, and TweenRectTransform drives position, rotation and
 * scale between two rectangles. The tests mostly call Interpolate directly, also with factors
 * outside 0 to 1, and read the target back; one goes through a TweenPlayer instead. The last test
 * compares clamped and unclamped quaternion interpolation beyond the end point.
 */
#include <gtest/gtest.h>

#include "framework/ui/reflection_tweens.h"
#include "framework/ui/tween_rect_transform.h"
#include "platform/log/log.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/world.h"

namespace {

using VeltoEngine::UI::ColorReflectionTween;
using VeltoEngine::UI::FloatReflectionTween;
using VeltoEngine::UI::TweenRectTransform;
using VeltoEngine::UI::Vector3ReflectionTween;

// Compares each channel with a small tolerance, since interpolated floats need not be exact. The
// text in what names the checked object when a comparison fails.
void ExpectColor(plat::Color actual, plat::Color expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

TEST(ReflectionTweens, AColourTrackWritesItsMainAndEveryFurtherMemberWithATarget) {
  plat::World world;
  plat::GameObject* panel = world.CreateGameObject("panel");
  auto* main = world.CreateGameObject("dim")->AddComponent<plat::Image>();
  auto* extra = world.CreateGameObject("frame")->AddComponent<plat::Image>();
  auto* gone = world.CreateGameObject("gone")->AddComponent<plat::Image>();
  auto* track = panel->AddComponent<ColorReflectionTween>();
  track->valueColor.Set(main, "color");
  track->extraValue.emplace_back(gone, "color");
  track->extraValue.emplace_back(extra, "color");
  // The component is destroyed after the track was pointed at it, so the track has to pass over
  // this first further entry and still write the one behind it.
  world.DestroyImmediate(&gone->gameObject());
  track->from = {1, 0, 0, 1};
  track->to = {0, 0, 1, 1};

  struct Case {
    float factor;
    plat::Color expected;
  };
  // Factors are not clamped. At 1.5 red is 1 + 1.5 * (0 - 1) = -0.5 and blue is 1.5; at -0.5 the
  // two values swap.
  for (const Case c : {Case{0.25f, {0.75f, 0, 0.25f, 1}}, Case{1.5f, {-0.5f, 0, 1.5f, 1}}, Case{-0.5f, {1.5f, 0, -0.5f, 1}}}) {
    track->Interpolate(c.factor);
    ExpectColor(main->color(), c.expected, "main");
    ExpectColor(extra->color(), c.expected, "further");
    ExpectColor(track->current(), c.expected, "current");
  }
  track->relative = true;
  // The sum is not clamped either: alpha becomes 1 + 1 = 2.
  EXPECT_EQ(track->destiny(), (plat::Color{1, 0, 1, 2})) << "relative ends at from + to";
}

TEST(ReflectionTweens, AMissingOrUnusableMainMemberReadsZeroAndStillWritesTheOthers) {
  plat::World world;
  auto* group = world.CreateGameObject("fade")->AddComponent<plat::CanvasGroup>();
  auto* image = world.CreateGameObject("image")->AddComponent<plat::Image>();
  struct Case {
    const char* name;
    plat::Component* mainTarget;
    const char* mainMember;
    size_t logLines;
  };
  // A main member without a target is a permitted set-up and logs nothing. A name that cannot be
  // found, or a member that is not a float, costs one log line.
  const Case cases[] = {
      {"no target", nullptr, "alpha", 0},
      {"an undeclared name", group, "alhpa", 1},
      {"a member of another type", image, "color", 1},
  };
  for (const Case& c : cases) {
    auto* track = world.CreateGameObject(c.name)->AddComponent<FloatReflectionTween>();
    track->valueFloat.Set(c.mainTarget, c.mainMember);
    track->extraValue.emplace_back(group, "alpha");
    track->from = 1;
    track->to = 0;
    // Set has already run, so the one expected line comes from the first use of the member. The
    // two Interpolate calls after current() must not add more.
    plat::LogCapture log;
    EXPECT_EQ(track->current(), 0.0f) << c.name;
    track->Interpolate(0.25f);
    track->Interpolate(0.5f);
    // The further member is driven although the main one is unusable: 1 + 0.5 * (0 - 1) = 0.5
    // after the second call.
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f) << c.name;
    EXPECT_EQ(log.Lines().size(), c.logLines) << c.name << ": logged once, when resolved";
  }
}

TEST(ReflectionTweens, APlayerSamplesAVectorTrackOnATransform) {
  plat::World world;
  plat::GameObject* object = world.CreateGameObject("pop");
  auto* track = object->AddComponent<Vector3ReflectionTween>();
  track->valueVector3.Set(&object->transform(), "localScale");
  track->from = {0, 0, 0};
  track->to = {2, 2, 2};
  auto* player = object->AddComponent<plat::TweenPlayer>();
  player->AddAnimation(*track);
  // The player passes the sampled factor to its track, giving 0 + 0.5 * (2 - 0) = 1 on each axis.
  player->Sample(0.5f);
  EXPECT_EQ(object->transform().localScale(), (plat::Vec3{1, 1, 1}));
}

TEST(TweenRectTransform, DrivesOnlyItsToggledPropertiesBetweenTheTwoRectangles) {
  plat::World world;
  // The angle goes in as the third Euler component, the same one that expectedRoll is compared
  // with below.
  const auto rect = [&](const char* name, plat::Vec3 position, float yaw, plat::Vec3 scale) {
    auto* r = world.CreateGameObject(name)->AddComponent<plat::RectTransform>();
    r->transform().SetLocalPosition(position);
    r->transform().SetRotation(plat::Quat::Euler(0, 0, yaw));
    r->transform().SetLocalScale(scale);
    return r;
  };
  plat::RectTransform* from = rect("from", {0, 0, 0}, 0, {1, 1, 1});
  plat::RectTransform* to = rect("to", {100, 50, 0}, 90, {2, 2, 2});
  struct Case {
    const char* name;
    bool position, rotation, scale;
    float factor;
    plat::Vec3 expectedPosition;
    float expectedRoll;
    plat::Vec3 expectedScale;
  };
  // For the overshoot, x is 1.5 * 100 = 150, the angle is 1.5 * 90 = 135 degrees, and the scale is
  // 1 + 1.5 * (2 - 1) = 2.5.
  const Case cases[] = {
      {"all three halfway", true, true, true, 0.5f, {50, 25, 0}, 45, {1.5f, 1.5f, 1.5f}},
      {"rotation only", false, true, false, 0.5f, {7, 7, 0}, 45, {3, 3, 3}},
      {"an overshoot", true, true, true, 1.5f, {150, 75, 0}, 135, {2.5f, 2.5f, 2.5f}},
  };
  for (const Case& c : cases) {
    // The target starts with values found in neither rectangle, so a property written despite its
    // toggle being off would show up in the comparison.
    plat::RectTransform* target = rect(c.name, {7, 7, 0}, 0, {3, 3, 3});
    auto* track = target->gameObject().AddComponent<TweenRectTransform>();
    track->from = from;
    track->to = to;
    track->target = target;
    track->togglePosition = c.position;
    track->toggleRotation = c.rotation;
    track->toggleLocalScale = c.scale;
    track->Interpolate(c.factor);
    const plat::Transform& t = target->transform();
    EXPECT_NEAR(t.localPosition().x, c.expectedPosition.x, 1e-3f) << c.name;
    EXPECT_NEAR(t.localPosition().y, c.expectedPosition.y, 1e-3f) << c.name;
    // The angle between the two rotations is checked rather than their components, because q and
    // -q describe the same rotation.
    EXPECT_NEAR(plat::Quat::Angle(t.rotation(), plat::Quat::Euler(0, 0, c.expectedRoll)), 0, 0.05f) << c.name;
    EXPECT_NEAR(t.localScale().x, c.expectedScale.x, 1e-5f) << c.name;
  }
  auto* orphan = world.CreateGameObject("orphan")->AddComponent<TweenRectTransform>();
  orphan->from = from;
  orphan->Interpolate(1);  // no `to` and no target: nothing
  // Without a target the current values fall back to a zero position and a unit scale.
  EXPECT_EQ(orphan->currentPosition(), plat::Vec3{});
  EXPECT_EQ(orphan->currentLocalScale(), plat::Vec3::One());
}

TEST(QuatSlerp, TheUnclampedFormTurnsPastTheEndsWhereTheClampedOneStops) {
  const plat::Quat a = plat::Quat::Identity();
  const plat::Quat b = plat::Quat::Euler(0, 90, 0);
  // One and a half times 90 degrees gives 135 here, while the clamped form below stays at 90.
  EXPECT_NEAR(plat::Quat::Angle(plat::Quat::SlerpUnclamped(a, b, 1.5f), plat::Quat::Euler(0, 135, 0)), 0, 0.05f);
  EXPECT_NEAR(plat::Quat::Angle(plat::Quat::Slerp(a, b, 1.5f), b), 0, 0.05f);
}

}  // namespace
