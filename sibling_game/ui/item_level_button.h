#pragma once
// One node of the home screen's level map: completed, current (with its play
// button and the connector to the node before) or not reached yet, with the
// hard-level marks and the level number.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ui/ui_element.h"
#include "platform/assets/variable.h"
#include "platform/scene/component.h"

namespace plat {
class Slider;
class Text;
class Toggle;
}  // namespace plat

namespace Qorv::Loftra {

class ItemLevelButton final : public plat::Component {
 public:
  plat::Ref<plat::Slider> fillProgress;  // its parent object is the connector
  plat::Ref<VeltoEngine::UI::UIElement> layerLevelCompleted, layerButton, layerNotReach;
  plat::Ref<plat::Toggle> hardNormal, hardCurrent;
  std::shared_ptr<plat::IntVariable> currentLevel;
  std::vector<plat::Ref<plat::Text>> textLevel;

  int32_t Level() const { return level_; }
  // Draws the node of `level` against the current level; nothing below 1.
  void SetLevel(int32_t level);

 private:
  int32_t level_ = 0;
};

}  // namespace Qorv::Loftra
