#pragma once
// The star-rating popup on the global canvas, shown and closed through the
// panel element on its object. The player taps a star (that star and all
// before it light up) and confirms: four or more stars mark the game rated
// and start the store's review flow, fewer only thank the player. The count
// is kept when the panel opens again.
#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

namespace plat {
class GameObject;
class Toggle;
}  // namespace plat

namespace Qorv::Loftra {

class RatePanel final : public plat::Component {
 public:
  static constexpr const char* kThanks = "Thank you for feedback!";

  std::vector<plat::Ref<plat::Toggle>> stars;  // from the first star

  int32_t RateStarCount() const { return rate_star_count_; }

  // Bound to every star with the star's object. An object that is no star
  // switches every star on and keeps the count.
  void ChangeValue(const plat::GameObject* star);
  // The confirm button.
  void Rate();
  // Starts the review flow and nothing else.
  void RateAndReview();

 protected:
  void OnEnable() override;

 private:
  int32_t rate_star_count_ = 0;
};

}  // namespace Qorv::Loftra
