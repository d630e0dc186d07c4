#pragma once
// The sound of the level scene: which clip (data/audio, see docs/audio.md)
// each of its objects plays, and the helpers that put the sources and the
// sound steps of the feedback players in place. The music is the shell's: it
// goes on across scene loads.
#include <string_view>

namespace plat {
class AudioSource;
class FeedbackPlayer;
class GameObject;
}  // namespace plat

namespace Qorv::Tazzle {

inline constexpr std::string_view kBoxJumpClip = "box_jump";   // a tapped box leaves for the bar
inline constexpr std::string_view kBoxLandClip = "box_land";   // it lands in its bar slot
inline constexpr std::string_view kCupLandClip = "cup_land";   // a cup lands in a box
inline constexpr std::string_view kBoxFullClip = "box_full";   // a full box leaves the bar

// The object's effect source (made once; later calls return it).
plat::AudioSource& EffectSource(plat::GameObject& object);
// Makes `player` play `clip` over the object's effect source, `delay`
// seconds after it is played. Nothing is added for a clip the game lacks.
void AddSoundStep(plat::FeedbackPlayer& player, std::string_view clip, float delay = 0);

}  // namespace Qorv::Tazzle
