#pragma once
// Keeps an audio source's volume at its authored volume while the game
// manager's sound (or, for music, music) setting is on, and at 0 while off.
#include "platform/events/signal.h"
#include "platform/scene/component.h"

namespace plat {
class AudioSource;
template <typename T>
class Variable;
}  // namespace plat

namespace Qorv::Loftra {

class SoundController final : public plat::Component {
 public:
  bool isMusic = false;
  float defaultVolume = 1;

  // The cached source; when empty, the one on this object.
  plat::AudioSource* Source();
  void UpdateSound();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationQuit() override { quitting_ = true; }

 private:
  // The setting this source follows; null (one log line) without a bound manager.
  plat::Variable<bool>* Flag();

  plat::Ref<plat::AudioSource> source_;
  plat::Subscription changed_;
  bool quitting_ = false;
  bool warned_ = false;
};

}  // namespace Qorv::Loftra
