/*
 * Keeps an audio source's volume in step with the player's music or sound setting. Awake stores
 * the authored volume as the base, OnEnable applies the setting and listens for changes, and
 * UpdateSound scales the base by 1 or 0.
 */
#include "sibling_game/ui/sound_controller.h"

#include "platform/assets/variable.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "sibling_game/manager/game_manager.h"

namespace Qorv::Loftra {

plat::AudioSource* SoundController::Source() {
  if (!source_.Get()) source_ = gameObject().GetComponent<plat::AudioSource>();
  return source_.Get();
}

plat::Variable<bool>* SoundController::Flag() {
  GameManager* manager = GameManager::InstanceRaw();
  plat::BoolVariable* flag = nullptr;
  if (manager && manager->IsBound()) flag = isMusic ? manager->music.get() : manager->sound.get();
  if (!flag && !warned_) {
    // Flag is asked on each update, so the warning is limited to one per component.
    warned_ = true;
    plat::Log::Warning("SoundController: no game manager with its sound settings; the authored volume stays");
  }
  return flag;
}

void SoundController::Awake() {
  plat::AudioSource* source = Source();
  if (!source) return;
  // Read before UpdateSound can mute the source: a base of 0.8 goes to 0 and back to 0.8, while a
  // base read when muted would stay 0.
  defaultVolume = source->volume();
  UpdateSound();
}

void SoundController::UpdateSound() {
  plat::AudioSource* source = Source();
  const plat::BoolVariable* flag = Flag();
  if (!source || !flag) return;
  source->SetVolume(defaultVolume * (flag->Value() ? 1.0f : 0.0f));
}

void SoundController::OnEnable() {
  // Catches up with a setting changed while the component was disabled and not listening.
  UpdateSound();
  if (plat::BoolVariable* flag = Flag()) changed_ = flag->AddListener([this](const bool&) { UpdateSound(); });
}

void SoundController::OnDisable() {
  // While quitting or once the manager is gone its settings may already be
  // torn down: the subscription then ends with this component.
  GameManager* manager = GameManager::InstanceRaw();
  if (!quitting_ && manager) changed_.Cancel();
}

}  // namespace Qorv::Loftra
