/*
 * Plays the shell's button click on a sound source found in the current world, and attaches that
 * to buttons.
 */
#include "meta/settings/click_sound.h"

#include "platform/assets/asset_database.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {

void UiClickSound::Play() {
  plat::World* world = plat::World::TryCurrent();
  // Looked up at each click, so no pointer is kept between clicks; without a world, component or
  // enabled source the click is silent.
  UiClickSound* sound = world ? world->FindObjectOfType<UiClickSound>() : nullptr;
  plat::AudioSource* source = sound ? sound->GetComponent<plat::AudioSource>() : nullptr;
  if (source && source->IsActiveAndEnabled()) source->PlayOneShot(plat::AssetDatabase::GetOrCreate<plat::AudioClip>(kClickClip));
}

void AddClickSound(plat::Button& button) { button.onClick().AddListener(button, [] { UiClickSound::Play(); }); }

}  // namespace Qorv::Tazzle
