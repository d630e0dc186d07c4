#pragma once
// The shell's sound: the bootstrap scene's looping music and buttons' click,
// each under its setting through a SoundController; the step that puts every
// effect source the board and the HUD make under the sound setting, for as
// long as those objects live; and the clips the result panels play.
#include <string_view>

namespace VeltoEngine::Core {
class BootstrapObjects;
}
namespace plat {
class AudioSource;
class GameObject;
}  // namespace plat

namespace Qorv::Tazzle {

// The one music of the current game: it plays from the launch and goes on
// across every scene load, home screen and levels alike.
inline constexpr std::string_view kMusicClip = "music";
// As authored: under the effects, which come in bursts (three cups landing at once).
inline constexpr float kMusicVolume = 0.6f;
inline constexpr std::string_view kWinClip = "win";      // the win panel opens
inline constexpr std::string_view kLoseClip = "lose";    // the lose panel opens
inline constexpr std::string_view kCoinsClip = "coins";  // a coin reaches its counter

// "Music" and "UiSound" (which also holds the effect sources' setting step).
void AddSoundObjects(VeltoEngine::Core::BootstrapObjects& objects);

// A source on `object` that plays `clip` each time the object is enabled (a
// panel as it opens), under the sound setting. Add it while the object is
// being built.
plat::AudioSource& AddOpeningSound(plat::GameObject& object, std::string_view clip);

}  // namespace Qorv::Tazzle
