/*
 * Keeps one audio source's volume in step with a shared on/off variable and a factor set from
 * outside. Waking records the authored volume, enabling subscribes to the variable, and a change
 * of either input recomputes the product from that recorded volume.
 */
#include "meta/settings/sound_controller.h"

#include "meta/shell/game_manager.h"
#include "platform/assets/asset_database.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"

namespace Qorv::Tazzle {

SoundController::SoundController(plat::AudioSource& source) : source_(&source) {}

plat::AudioSource* SoundController::Source() {
  if (!source_) source_ = gameObject().GetComponent<plat::AudioSource>();
  return source_.Get();
}

void SoundController::SetSource(plat::AudioSource* source) { source_ = source; }

std::shared_ptr<plat::BoolVariable> SoundController::Setting() const {
  // The game manager's variables when it has its own, else the shared assets it binds.
  if (const GameManager* manager = GameManager::InstanceRaw()) {
    if (const auto& bound = isMusic ? manager->music : manager->sound) return bound;
  }
  return plat::AssetDatabase::GetOrCreate<plat::BoolVariable>(isMusic ? kMusicAsset : kSoundAsset);
}

float SoundController::SettingFactor() const { return Setting()->Value() ? 1.0f : 0.0f; }

void SoundController::Awake() {
  plat::AudioSource* source = Source();
  if (!source) return;
  // Read before the volume is scaled: with the setting off, reading afterwards would record 0 and
  // the source would stay silent once the setting came back on.
  defaultVolume = source->volume();
  source->SetVolume(defaultVolume * SettingFactor());
}

void SoundController::OnEnable() {
  // Catches up with changes made while this was disabled, when no subscription was held.
  UpdateSound();
  setting_changed_ = Setting()->AddListener([this](const bool&) { UpdateSound(); });
}

void SoundController::SetFactorVolume(float value) {
  factorVolume_ = value;
  UpdateSound();
}

void SoundController::UpdateSound() {
  // Authored 0.6, setting on, factor 0.5: 0.6 x 1 x 0.5 = 0.3.
  if (plat::AudioSource* source = Source()) source->SetVolume(defaultVolume * SettingFactor() * factorVolume_);
}

}  // namespace Qorv::Tazzle
