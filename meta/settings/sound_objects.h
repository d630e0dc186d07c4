#pragma once
// The bootstrap scene's sound sources: the looping music and the buttons'
// click, each under its setting through a SoundController.
namespace VeltoEngine::Core {
class BootstrapObjects;
}

namespace Qorv::Tazzle {

inline constexpr const char* kMusicClip = "music_home";
inline constexpr float kMusicVolume = 0.8f;  // as authored

// "Music" and "UiSound".
void AddSoundObjects(VeltoEngine::Core::BootstrapObjects& objects);

}  // namespace Qorv::Tazzle
