#pragma once
// The player's sound setting over the board's effect sources. The shell
// installs the step that puts each new effect source under the setting (its
// sound controller); without one (board-only runs and tests) the sources
// play at their authored volume.
#include <functional>

namespace plat {
class AudioSource;
}

namespace Qorv::Tazzle {

class EffectSound {
 public:
  using Setup = std::function<void(plat::AudioSource&)>;
  // Replaces the step (empty: none).
  static void SetSetup(Setup setup);
  // Runs the step on a source the board has just made.
  static void Equip(plat::AudioSource& source);
};

}  // namespace Qorv::Tazzle
