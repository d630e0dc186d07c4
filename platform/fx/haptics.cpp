#include "platform/fx/haptics.h"

#include "platform/world/world.h"

namespace plat {
namespace {

// Per World, so every run (and test) starts with the switch on and no history.
struct HapticsState final : FrameSystem {
  bool enabled = true;
  std::vector<HapticType> played;
};

HapticsState& State() { return World::Current().System<HapticsState>(); }

}  // namespace

bool Haptics::enabled() { return State().enabled; }
void Haptics::SetEnabled(bool enabled) { State().enabled = enabled; }

void Haptics::Vibrate(HapticType type) {
  HapticsState& s = State();
  if (s.enabled) s.played.push_back(type);
}

const std::vector<HapticType>& Haptics::played() { return State().played; }
void Haptics::ClearPlayed() { State().played.clear(); }

}  // namespace plat
