/*
 * Keeps one process-wide step in a function-local static, which SetSetup replaces and Equip runs
 * unless it is empty.
 */
#include "board/ports/effect_sound.h"

namespace Qorv::Tazzle {
namespace {

EffectSound::Setup& Installed() {
  static EffectSound::Setup setup;
  return setup;
}

}  // namespace

void EffectSound::SetSetup(Setup setup) { Installed() = std::move(setup); }

void EffectSound::Equip(plat::AudioSource& source) {
  if (const Setup& setup = Installed()) setup(source);
}

}  // namespace Qorv::Tazzle
