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
// or camera is missing, a warning is logged and the tap is skipped.
#include <cstddef>
#include <vector>

#include "platform/input/input_backend.h"
#include "platform/input/input_script.h"

namespace plat {

class ScriptedInput final : public InputBackend {
 public:
  explicit ScriptedInput(std::vector<ScriptedEvent> events) : events_(std::move(events)) {}

  void Poll(double now, std::vector<InputEvent>& events) override;
  // Every event has been delivered, releases included.
  bool Finished() const { return next_ == events_.size() && releases_.empty(); }

 private:
  void Deliver(const ScriptedEvent& e, std::vector<InputEvent>& out);

  std::vector<ScriptedEvent> events_;
  size_t next_ = 0;
  std::vector<InputEvent> releases_;  // due at the next poll
  bool pointer_edge_ = false;         // the pointer went down or up in this poll
};

}  // namespace plat
