#pragma once
// Applies the sound or the music setting and a fade factor to the volume of
// one audio source: volume = authored volume x (1 when its setting is on,
// else 0) x the factor. Muting is by volume, never by stopping the source,
// so the music keeps its place and the end-of-level fade multiplies with the
// setting. The music's controller is the board's IMusicVolume.
#include <memory>

#include "board/ports/music_volume.h"
#include "platform/assets/variable.h"
#include "platform/events/signal.h"
#include "platform/scene/component.h"

namespace plat {
class AudioSource;
}

namespace Qorv::Tazzle {

class SoundController final : public plat::Component, public IMusicVolume {
 public:
  bool isMusic = false;  // follows the music setting, else the sound setting
  float defaultVolume = 1;

  SoundController() = default;
  // Over `source` (an object may carry more than one).
  explicit SoundController(plat::AudioSource& source);

  // The source; when none is set, the one on this object (kept).
  plat::AudioSource* Source();
  void SetSource(plat::AudioSource* source);

  bool IsMusic() const override { return isMusic; }
  float FactorVolume() const override { return factorVolume_; }
  void SetFactorVolume(float value) override;

  void UpdateSound();

 protected:
  void Awake() override;
  void OnEnable() override;
  // The subscription is a token that is safe to drop in any teardown order,
  // so it goes on every disabling, quitting or not.
  void OnDisable() override { setting_changed_.Cancel(); }

 private:
  std::shared_ptr<plat::BoolVariable> Setting() const;
  float SettingFactor() const;

  plat::Ref<plat::AudioSource> source_;
  float factorVolume_ = 1;
  plat::Subscription setting_changed_;
};

}  // namespace Qorv::Tazzle
