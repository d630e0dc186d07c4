#pragma once
// The shell buttons' click: one sound source of the bootstrap scene, under
// the sound setting through its SoundController, plays the click clip over
// whatever it plays. Buttons join with AddClickSound.
#include "platform/scene/component.h"

namespace plat {
class Button;
}

namespace Qorv::Tazzle {

inline constexpr const char* kClickClip = "click";

class UiClickSound final : public plat::Component {
 public:
  // Plays the click on the loaded click source; nothing when there is none.
  static void Play();
};

void AddClickSound(plat::Button& button);

}  // namespace Qorv::Tazzle
