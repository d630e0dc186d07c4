#pragma once
// The homing effects of the clear and mega-clear boosters: particles fly from
// the booster's button to the chosen box, and the completion runs when they
// reach it. The shell's level HUD implements this on its component; the board
// finds the first loaded, active one. Without one (board-only runs and
// tests) a completion runs at once.
#include <functional>

namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {

class IHomingEffect {
 public:
  virtual ~IHomingEffect() = default;
  // From the CLEAR button; `completion` runs exactly once.
  virtual void SpawnAttractor(plat::GameObject& target, std::function<void()> completion) = 0;
  // From the MEGA_CLEAR button; `completion` runs exactly once.
  virtual void SpawnAttractorMegaClear(plat::GameObject& target, std::function<void()> completion) = 0;
};

}  // namespace Qorv::Tazzle
