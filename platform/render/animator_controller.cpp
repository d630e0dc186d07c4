/*
 * Looks up states by exact name; among duplicates the first added wins.
 */
#include "platform/render/animator_controller.h"

namespace plat {

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const AnimatorState& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace plat
