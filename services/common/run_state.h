#pragma once
// State that lives for one run (one World) rather than for the process, so a
// new World starts clean. Without a current World a process-wide value serves.
#include "platform/world/frame_system.h"
#include "platform/world/world.h"

namespace Qorv::Services {

template <typename T>
T& RunState() {
  struct Holder final : plat::FrameSystem {
    T value{};
  };
  if (plat::World* world = plat::World::TryCurrent()) return world->System<Holder>().value;
  static T fallback{};
  return fallback;
}

}  // namespace Qorv::Services
