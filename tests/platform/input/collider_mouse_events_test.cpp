/*
 * Checks how pointer input turns into mouse calls on objects with colliders. Frame queues input
 * events, steps the world once and returns the calls recorded in that step, as object name and
 * call; the targets are two boxes at x -2 and 2 before an orthographic camera. A press picks the
 * box under the pointer, and that box receives the drags and the release wherever the pointer
 * goes. The button call follows only when the release is over the same box.
 */
#include "platform/input/mouse_handler.h"

#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/world/world.h"

namespace plat {
namespace {

class MouseRecorder final : public Component, public MouseHandler {
 public:
  explicit MouseRecorder(std::vector<std::string>* log) : log_(log) {}
  void OnMouseDown() override { Write("down"); }
  void OnMouseDrag() override { Write("drag"); }
  void OnMouseUp() override { Write("up"); }
  void OnMouseUpAsButton() override { Write("button"); }

 private:
  void Write(const char* what) { log_->push_back(gameObject().name() + " " + what); }
  std::vector<std::string>* log_;
};

class ColliderMouseEventsTest : public ::testing::Test {
 protected:
  ColliderMouseEventsTest() {
    GameObject* camera = world_.CreateGameObject("Main Camera");
    // Camera::main() looks for this tag, and At needs it to turn world positions into screen
    // points.
    camera->SetTag(Camera::kMainCameraTag);
    camera->AddComponent<Camera>()->SetOrthographic(true);
    camera->transform().SetPosition({0, 0, -10});
    for (const char* name : {"left", "right"}) {
      GameObject* g = world_.CreateGameObject(name);
      g->transform().SetPosition({name[0] == 'l' ? -2.0f : 2.0f, 0, 0});
      g->AddComponent<BoxCollider>();
      g->AddComponent<MouseRecorder>(&log_);
    }
  }
  // Screen point of a world x on the y = 0 line.
  Vec2 At(float x) const { return Camera::main()->WorldToScreenPoint({x, 0, 0}).xy(); }
  std::vector<std::string> Frame(std::initializer_list<InputEvent> events = {}) {
    // Cleared first, so the result holds the calls of this frame alone.
    log_.clear();
    for (const InputEvent& e : events) InputSystem::Get().Push(e);
    world_.Step();
    return log_;
  }
  using Lines = std::vector<std::string>;

  World world_;
  std::vector<std::string> log_;
};

TEST_F(ColliderMouseEventsTest, PressDragAndReleaseOverTheSameCollider) {
  EXPECT_EQ(Frame({InputEvent::PointerDown(At(-2))}), Lines{"left down"});
  EXPECT_EQ(Frame({InputEvent::PointerMove(At(-1.8f))}), Lines{"left drag"});
  // A held pointer sends a drag each frame, even when it has not moved.
  EXPECT_EQ(Frame(), Lines{"left drag"});
  // The frame of the release sends no drag, and the up comes before the button.
  EXPECT_EQ(Frame({InputEvent::PointerUp(At(-1.8f))}), (Lines{"left up", "left button"}));
  EXPECT_EQ(Frame(), Lines{});
}

TEST_F(ColliderMouseEventsTest, ReleaseElsewhereIsAnUpWithoutAButton) {
  Frame({InputEvent::PointerDown(At(-2))});
  // Dragged onto the other box: the drags and the release still belong to the first.
  EXPECT_EQ(Frame({InputEvent::PointerMove(At(2))}), Lines{"left drag"});
  EXPECT_EQ(Frame({InputEvent::PointerUp(At(2))}), Lines{"left up"});
  // A press on nothing calls nobody.
  EXPECT_EQ(Frame({InputEvent::PointerDown(At(0))}), Lines{});
  // The release is over the right box, but the press hit nothing, so no box is owed an up.
  EXPECT_EQ(Frame({InputEvent::PointerUp(At(2))}), Lines{});
}

TEST_F(ColliderMouseEventsTest, MovedObjectsAreFoundWhereTheyAreNow) {
  // No step runs between this move and the press, so picking must use the current transform and
  // not a position stored in an earlier frame. The press and release share one frame, and neither
  // may be lost.
  world_.Find("right")->transform().SetPosition({0, 0, 0});
  EXPECT_EQ(Frame({InputEvent::PointerDown(At(0)), InputEvent::PointerUp(At(0))}),
            (Lines{"right down", "right up", "right button"}));
}

TEST_F(ColliderMouseEventsTest, PressedObjectDestroyedWhileHeld) {
  Frame({InputEvent::PointerDown(At(2))});
  // The pressed box is gone before the next frame, so the remembered target must be found dead
  // before a drag or an up is sent to it.
  world_.DestroyImmediate(world_.Find("right"));
  EXPECT_EQ(Frame(), Lines{});
  EXPECT_EQ(Frame({InputEvent::PointerUp(At(2))}), Lines{});
}

}  // namespace
}  // namespace plat
