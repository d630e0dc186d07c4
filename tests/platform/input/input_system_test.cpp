/*
 * Turns queued input events into frames and checks what the Input queries then report: button and
 * key edges, touch phases, axes and backend polling. Events go in through InputSystem::Push, take
 * effect when World::Step runs a frame, and are read back through the static Input calls. The
 * input system is one shared instance, and a query describes the state after the latest step. The
 * KeyCode test stands apart and needs no world.
 */
#include "platform/input/input_system.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/world/world.h"

namespace plat {
namespace {

class InputSystemTest : public ::testing::Test {
 protected:
  // Pushes the events and runs the frame that applies them.
  void Frame(std::initializer_list<InputEvent> events = {}) {
    // The whole list is pushed before the one step, so events of one call land in the same frame,
    // in list order. An empty list just lets a frame pass.
    for (const InputEvent& e : events) input_.Push(e);
    world_.Step();
  }

  World world_;
  InputSystem& input_ = InputSystem::Get();
};

TEST_F(InputSystemTest, ButtonEdgesLastOneFrameAndHoldLastsUntilRelease) {
  Frame({InputEvent::PointerDown({100, 200})});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), (Vec3{100, 200, 0}));
  Frame({InputEvent::PointerMove({110, 190})});
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  // The pointer went from (100, 200) to (110, 190), and the axes report a tenth of that (10, -10).
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
  Frame({InputEvent::PointerUp({110, 190})});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // The release is at the point of the last move, so this frame's delta is zero.
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  // A click within one frame reads as both edges; the button ends up released.
  Frame({InputEvent::PointerDown({5, 5}, 1), InputEvent::PointerUp({5, 5}, 1)});
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  // Numbers without a button behind them read as not pressed.
  EXPECT_FALSE(Input::GetMouseButton(7));
  EXPECT_FALSE(Input::GetMouseButtonDown(-1));
}

TEST_F(InputSystemTest, KeysAndScroll) {
  Frame({InputEvent::KeyDown(KeyCode::Space), InputEvent::Scroll({0, 2})});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  // The axis is a tenth of the scroll delta: 2 gives 0.2, while mouseScrollDelta keeps the 2.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 2}));
  Frame({InputEvent::KeyDown(KeyCode::Space)});  // a repeat is no new press
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  // Scroll belongs to the frame of its event and does not carry over.
  EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
  Frame({InputEvent::KeyUp(KeyCode::Space)});
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputSystemTest, TouchPhasesFollowTheFinger) {
  Frame({InputEvent::Touch(InputEventType::TouchBegin, 3, {10, 10})});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // The argument of GetTouch is a place in the list of current touches; the finger's own id, 3
  // here, is separate from it.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  Frame();
  // A finger that is down but had no event this frame turns Stationary.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Frame({InputEvent::Touch(InputEventType::TouchMove, 3, {15, 30})});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // From (10, 10) to (15, 30).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{5, 20}));
  Frame({InputEvent::Touch(InputEventType::TouchEnd, 3, {15, 30})});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // An ended touch stays listed for the frame that reports Ended and is dropped in the next.
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  // Begun and ended within a frame: Began is seen first, Ended the frame after.
  Frame({InputEvent::Touch(InputEventType::TouchBegin, 1, {1, 1}), InputEvent::Touch(InputEventType::TouchEnd, 1, {2, 2})});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The end position is held back along with the phase, so it shows up in the later frame.
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{2, 2}));
  // Moves and ends of unknown fingers are ignored.
  Frame({InputEvent::Touch(InputEventType::TouchEnd, 9, {0, 0})});
  EXPECT_EQ(Input::touchCount(), 0);
  LogCapture log;
  // A bad index still gives a touch to read, marked Canceled, and logs the mistake.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(log.Contains("out of range"));
}

TEST_F(InputSystemTest, KeyAxesEaseWhileRawAxesJump) {
  Frame({InputEvent::KeyDown(KeyCode::D)});
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  // The eased axis moves 3 units a second, so one frame of 1/60 s brings it to 0.05.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60, 1e-5f);
  // At 0.05 a frame the axis needs 20 frames to reach 1; the rest show that it stops there.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
  // Turning round starts from the middle, not from +1.
  Frame({InputEvent::KeyUp(KeyCode::D), InputEvent::KeyDown(KeyCode::LeftArrow)});
  // Easing down from 1 would give 0.95 here. The value drops to 0 first and then takes one step of
  // 0.05 to the left.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f / 60, 1e-5f);
  // Both directions held cancel out; released, the value falls back to 0.
  Frame({InputEvent::KeyDown(KeyCode::RightArrow)});
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
  Frame({InputEvent::KeyUp(KeyCode::RightArrow), InputEvent::KeyUp(KeyCode::LeftArrow),
         InputEvent::KeyDown(KeyCode::W)});
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
  EXPECT_EQ(Input::GetAxis("Vertical"), 1);
}

TEST_F(InputSystemTest, UnknownAxisGivesZeroAndLogsOnce) {
  LogCapture log;
  EXPECT_EQ(Input::GetAxis("Jump"), 0);
  EXPECT_EQ(Input::GetAxisRaw("Jump"), 0);
  // Both calls share the one warning, so asking for a bad axis frame after frame does not flood
  // the log.
  EXPECT_EQ(log.Count("Input axis \"Jump\" is not set up"), 1u);
}

// Notes the time passed to each poll and supplies an Escape press on the second one, which shows
// both when polls happen and which frame their events reach.
class CountingBackend final : public InputBackend {
 public:
  explicit CountingBackend(std::vector<double>* polls) : polls_(polls) {}
  void Poll(double now, std::vector<InputEvent>& events) override {
    polls_->push_back(now);
    if (polls_->size() == 2) events.push_back(InputEvent::KeyDown(KeyCode::Escape));
  }

 private:
  // Borrowed from the test, so the vector has to outlive the last poll.
  std::vector<double>* polls_;
};

TEST_F(InputSystemTest, BackendsArePolledEachFrameWithTheRunTime) {
  std::vector<double> polls;
  input_.AddBackend(std::make_unique<CountingBackend>(&polls));
  Frame();
  Frame();
  // The key went down in the second poll, so a backend's events count in the very frame that
  // polled them.
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  ASSERT_EQ(polls.size(), 2u);
  // The second poll sees 2/60, not 1/60: the time has already moved on to the current frame when
  // backends are asked.
  EXPECT_NEAR(polls[1], 2.0 / 60, 1e-6);
}

TEST(KeyCode, NamesRoundTrip) {
  for (int i = 0; i < kKeyCodeCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    // This needs a different name for each value; if two keys shared one, one of them would come
    // back as the other.
    EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key) << KeyCodeName(key);
  }
  EXPECT_EQ(KeyCodeFromName("Alpha1"), KeyCode::Alpha1);
  // Lookup is case-sensitive, and an unknown name gives an empty optional.
  EXPECT_EQ(KeyCodeFromName("space"), std::nullopt);
  EXPECT_EQ(KeyCodeFromName("Count"), std::nullopt);
}

}  // namespace
}  // namespace plat
