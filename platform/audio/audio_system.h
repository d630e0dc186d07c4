#pragma once
// Steps every enabled audio source once a frame and holds the listener's
// global state.
#include "platform/render/component_list.h"
#include "platform/world/frame_system.h"

namespace plat {

class AudioSource;

class AudioSystem final : public FrameSystem {
 public:
  static AudioSystem& Current();
  void AfterUpdate() override;

  ComponentList<AudioSource> sources;
  float listenerVolume = 1;
  bool listenerPaused = false;
};

}  // namespace plat
