#include "meta/settings/sound_objects.h"

#include "framework/core/bootstrap_objects.h"
#include "meta/settings/click_sound.h"
#include "meta/settings/sound_controller.h"
#include "platform/assets/asset_database.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"

namespace Qorv::Tazzle {

void AddSoundObjects(VeltoEngine::Core::BootstrapObjects& objects) {
  objects.Add("Music", [](plat::GameObject& object) {
    auto* source = object.AddComponent<plat::AudioSource>();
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
  });
}

}  // namespace Qorv::Tazzle
