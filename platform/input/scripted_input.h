#pragma once
// An input backend that plays an input script (see input_script.h). Each
// event is delivered at the first frame whose unscaled time has reached its
// time. A tap, click or key press releases on the next frame, and a press or
// release of the pointer waits for a frame without another one, so each is
// seen in a frame of its own (later events wait behind it). A tap on an
// object aims at the centre of its screen rectangle when it is a rect under a
// canvas (the rectangle the UI hit test uses; whatever lies on top there gets
// the press), else at the centre of its first enabled collider (else its
// position) through the main camera as it is at that frame; when the object
// or camera is missing, a warning is logged and the tap is skipped. A drag
// presses where a tap would, then moves the pointer once a frame, steering by
// where the dragged object actually is (it may trail the pointer with an
// offset or a speed limit), and releases when its time is over; later events
// wait behind it.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/input/input_backend.h"
#include "platform/input/input_script.h"

namespace plat {

class ScriptedInput final : public InputBackend {
 public:
  explicit ScriptedInput(std::vector<ScriptedEvent> events) : events_(std::move(events)) {}

  void Poll(double now, std::vector<InputEvent>& events) override;
  // Every event has been delivered, releases included.
  bool Finished() const { return next_ == events_.size() && releases_.empty() && !drag_; }

 private:
  void Deliver(const ScriptedEvent& e, double now, std::vector<InputEvent>& out);
  // One frame of the drag in progress: a move, or at its end the release.
  void StepDrag(double now, std::vector<InputEvent>& out);

  struct Drag {
    const ScriptedEvent* event = nullptr;
    double start = 0;
    Vec2 pointer;
    Vec2 from;  // the object's screen point at the press
  };

  std::vector<ScriptedEvent> events_;
  size_t next_ = 0;
  std::vector<InputEvent> releases_;  // due at the next poll
  bool pointer_edge_ = false;         // the pointer went down or up in this poll
  std::optional<Drag> drag_;
};

}  // namespace plat
