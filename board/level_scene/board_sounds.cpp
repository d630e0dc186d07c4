#include "board/level_scene/board_sounds.h"

#include "board/ports/effect_sound.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/fx/feedback_player.h"
#include "platform/fx/feedback_steps.h"
#include "platform/scene/game_object.h"

namespace Qorv::Tazzle {
namespace {

// The music sits under the effects, which come in bursts (three cups landing at once).
constexpr float kMusicVolume = 0.6f;
constexpr float kEffectVolume = 0.8f;

}  // namespace

plat::AudioSource& AddLevelMusic(plat::GameObject& object) {
  auto* source = object.AddComponent<plat::AudioSource>();
  source->SetVolume(kMusicVolume);
  source->SetLoop(true);
  source->SetPlayOnAwake(true);
  // Scenes are built before any source is enabled: enabling it starts the music.
  source->SetClip(plat::AudioClips::Find(kLevelMusicClip));
  return *source;
}

plat::AudioSource& EffectSource(plat::GameObject& object) {
  if (auto* existing = object.GetComponent<plat::AudioSource>()) return *existing;
  auto* source = object.AddComponent<plat::AudioSource>();
  source->SetVolume(kEffectVolume);
  source->SetPlayOnAwake(false);
  EffectSound::Equip(*source);
  return *source;
}

void AddSoundStep(plat::FeedbackPlayer& player, std::string_view clip, float delay) {
  std::shared_ptr<const plat::AudioClip> found = plat::AudioClips::Find(clip);
  if (!found) return;
  player.AddStep<plat::SoundStep>(&EffectSource(player.gameObject()), std::move(found)).SetDelay(delay);
}

}  // namespace Qorv::Tazzle
