#pragma once
// The ear of the game: one global volume over every source, and a global
// pause. Per World, so every run starts at volume 1.
namespace plat {

class AudioListener {
 public:
  static float volume();
  // Clamped to 0..1.
  static void SetVolume(float volume);
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace plat
