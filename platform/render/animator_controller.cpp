#include "platform/render/animator_controller.h"

namespace plat {

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const AnimatorState& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

std::vector<const AnimatorTransition*> AnimatorController::TransitionsFrom(std::string_view state) const {
  std::vector<const AnimatorTransition*> out;
  for (const AnimatorTransition& t : transitions_)
    if (t.from == state) out.push_back(&t);
  for (const AnimatorTransition& t : transitions_)
    if (t.from.empty()) out.push_back(&t);
  return out;
}

}  // namespace plat
