/*
 * Gives an object one audio source for its effects and lets the sound steps of its feedback player
 * share it.
 */
#include "board/level_scene/board_sounds.h"

#include "board/ports/effect_sound.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/fx/feedback_player.h"
#include "platform/fx/feedback_steps.h"
#include "platform/scene/game_object.h"

namespace Qorv::Tazzle {
namespace {

constexpr float kEffectVolume = 0.8f;

}  // namespace

plat::AudioSource& EffectSource(plat::GameObject& object) {
  // A source already on the object is returned with its settings untouched.
  if (auto* existing = object.GetComponent<plat::AudioSource>()) return *existing;
  auto* source = object.AddComponent<plat::AudioSource>();
  source->SetVolume(kEffectVolume);
  source->SetPlayOnAwake(false);
  EffectSound::Equip(*source);
  return *source;
}

void AddSoundStep(plat::FeedbackPlayer& player, std::string_view clip, float delay) {
  std::shared_ptr<const plat::AudioClip> found = plat::AudioClips::Find(clip);
  // Looked up before EffectSource() runs, so a missing clip does not leave a new source behind.
  if (!found) return;
  player.AddStep<plat::SoundStep>(&EffectSource(player.gameObject()), std::move(found)).SetDelay(delay);
}

}  // namespace Qorv::Tazzle
