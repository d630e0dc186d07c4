#pragma once
// One stage marker of the HUD's strip: a later stage (0), the stage in
// progress (1) or a finished one (2, the done mark in place of the number).
#include <array>
#include <cstdint>

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace plat {
class FeedbackPlayer;
class Image;
class Text;
}  // namespace plat

namespace Qorv::Loftra {

class StageUI final : public plat::Component {
 public:
  static constexpr int32_t kStates = 3;

  plat::Ref<plat::Image> image;
  plat::Ref<plat::GameObject> check;
  plat::Ref<plat::Text> text;
  std::array<plat::Color, kStates> colorIndex{};
  plat::Ref<plat::FeedbackPlayer> onReachTarget;

  // A state outside 0..2 is logged and changes nothing.
  void Set(int32_t state);
  int32_t State() const { return state_; }
  void ReachTarget();

 private:
  int32_t state_ = 0;
};

}  // namespace Qorv::Loftra
