/*
 * Fans play, stop and clear out to the particle systems of its subtree, searching afresh on each
 * call so that later additions need no registration. It counts as playing while one of them is.
 */
#include "platform/ui/ui_particle.h"

#include "platform/scene/game_object.h"

namespace plat {

std::vector<ParticleSystem*> UIParticle::particles() const {
  return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void UIParticle::Play() {
  for (ParticleSystem* s : particles()) s->Play(false);
}

void UIParticle::Stop() {
  for (ParticleSystem* s : particles()) s->Stop(false);
}

void UIParticle::Clear() {
  for (ParticleSystem* s : particles()) s->Clear(false);
}

bool UIParticle::isPlaying() const {
  for (ParticleSystem* s : particles())
    if (s->isPlaying()) return true;
  return false;
}

}  // namespace plat
