#pragma once
// The reward's flight to its counter: `count` icons leave this object one
// after another and fly to `target`; each arrival calls `onArrive` (the win
// panel adds one coin or star per arrival).
#include <functional>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Qorv::Tazzle {

class RewardFlight final : public plat::Component {
 public:
  int count = 5;
  float interval = 0.12f;       // between two departures
  float flightSeconds = 0.8f;   // each icon's flight
  plat::Vec2 iconSize{44, 44};
  plat::Color color{1, 0.8f, 0.2f, 1};
  plat::Ref<plat::GameObject> target;
  std::function<void()> onArrive;

  // Sends the icons; a target that is gone lets each icon land where it is.
  void Play();
  // Icons in flight.
  int InFlight() const { return in_flight_; }
  // Seconds from Play to the last arrival.
  float TotalSeconds() const { return (count > 0 ? (count - 1) * interval : 0) + flightSeconds; }

 private:
  void Launch();
  int in_flight_ = 0;
};

}  // namespace Qorv::Tazzle
