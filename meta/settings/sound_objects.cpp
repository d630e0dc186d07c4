#include "meta/settings/sound_objects.h"

#include "board/ports/effect_sound.h"
#include "framework/core/bootstrap_objects.h"
#include "meta/settings/click_sound.h"
#include "meta/settings/sound_controller.h"
#include "platform/assets/asset_database.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"

namespace Qorv::Tazzle {
namespace {

// Puts each effect source made while it lives under the sound setting: the
// board's and the HUD's effects follow the settings panel like the shell's
// own. A relaunch wakes the new one before the old one goes, so only the
// one that installed the step removes it.
class EffectSoundSetting final : public plat::Component {
 protected:
  void Awake() override {
    InstalledBy() = this;
    EffectSound::SetSetup([](plat::AudioSource& source) { source.gameObject().AddComponent<SoundController>(source); });
  }
  void OnDestroy() override {
    if (InstalledBy() != this) return;
    InstalledBy() = nullptr;
    EffectSound::SetSetup({});
  }

 private:
  static const EffectSoundSetting*& InstalledBy() {
    static const EffectSoundSetting* installed = nullptr;
    return installed;
  }
};

}  // namespace

void AddSoundObjects(VeltoEngine::Core::BootstrapObjects& objects) {
  objects.Add("Music", [](plat::GameObject& object) {
    auto* source = object.AddComponent<plat::AudioSource>();
    // The listed clip; without a list, a silent one that still plays and keeps its place.
    source->SetClip(plat::AssetDatabase::GetOrCreate<plat::AudioClip>(kMusicClip));
    source->SetLoop(true);
    source->SetVolume(kMusicVolume);
    object.AddComponent<SoundController>()->isMusic = true;
  });
  objects.Add("UiSound", [](plat::GameObject& object) {
    auto* source = object.AddComponent<plat::AudioSource>();
    source->SetPlayOnAwake(false);
    object.AddComponent<SoundController>();
    object.AddComponent<UiClickSound>();
    object.AddComponent<EffectSoundSetting>();
  });
}

plat::AudioSource& AddOpeningSound(plat::GameObject& object, std::string_view clip) {
  auto* source = object.AddComponent<plat::AudioSource>();
  source->SetClip(plat::AudioClips::Find(clip));
  source->SetPlayOnAwake(true);
  object.AddComponent<SoundController>(*source);
  return *source;
}

}  // namespace Qorv::Tazzle
