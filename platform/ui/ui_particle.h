#pragma once
// Draws the particle systems on and below its object inside the canvas, in
// screen space, scaled by scale() (canvas units per particle unit).
#include <vector>

#include "platform/fx/particle_system.h"
#include "platform/scene/component.h"

namespace plat {

class UIParticle final : public Component {
 public:
  float scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale; }

  // Every particle system below (inactive objects included).
  std::vector<ParticleSystem*> particles() const;
  void Play();
  void Stop();
  void Clear();
  bool isPlaying() const;

 private:
  float scale_ = 1;
};

}  // namespace plat
