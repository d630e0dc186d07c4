#pragma once
// What the settings panels ask of the running game, through interfaces the
// game's components implement: the level and hearts of the home and retry
// rules (the current game's manager), and the level HUD's retry and way home.
// The overlay of the game that is running shows the debug panel the hidden
// access opens and the rating prompt of the rate button.
// Each is found as the first loaded, active component implementing it, so a
// panel never creates a game manager to ask it.
#include <cstdint>

#include "platform/scene/component.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {

class IRunningGame {
 public:
  virtual ~IRunningGame() = default;
  virtual int32_t RunningLevel() const = 0;
  virtual int32_t RunningHeartCount() const = 0;
};

class ILevelHudActions {
 public:
  virtual ~ILevelHudActions() = default;
  virtual void Retry() = 0;     // the level again
  virtual void BackHome() = 0;  // leave the level for the home screen
};

class IShellOverlay {
 public:
  virtual ~IShellOverlay() = default;
  virtual void ShowDebugPanel() = 0;
  virtual void ShowRatePrompt() = 0;
};

// The first loaded, active and enabled component implementing `Port`, or nullptr.
template <typename Port>
Port* FindPort() {
  plat::World* world = plat::World::TryCurrent();
  if (!world) return nullptr;
  for (plat::Component* component : world->FindObjectsOfType<plat::Component>())
    if (auto* port = dynamic_cast<Port*>(component); port && component->IsActiveAndEnabled()) return port;
  return nullptr;
}

}  // namespace Qorv::Tazzle
