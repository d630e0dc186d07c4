#pragma once
// One place of the conveyor line: at most one cup, and the place's position
// on the conveyor path (0 at the entry end, towards 1 at the front).
#include "platform/scene/component.h"

namespace Qorv::Tazzle {

class CoffeeItem;

class SlotConveyor final : public plat::Component {
 public:
  // The cup in this place, or nothing (also once that cup is destroyed).
  Qorv::Tazzle::CoffeeItem* CoffeeItem() const;
  void SetCoffeeItem(Qorv::Tazzle::CoffeeItem* cup);

  // Set by the board when it builds the line.
  float CurrentDistance() const { return current_distance_; }
  void SetCurrentDistance(float distance) { current_distance_ = distance; }

 private:
  plat::Ref<Qorv::Tazzle::CoffeeItem> coffee_item_;
  float current_distance_ = 0;
};

}  // namespace Qorv::Tazzle
