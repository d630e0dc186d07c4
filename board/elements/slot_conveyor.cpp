/*
 * Stores and returns a conveyor place's cup; setting one only replaces the reference, and neither
 * cup is told.
 */
#include "board/elements/slot_conveyor.h"

#include "board/elements/coffee_item.h"

namespace Qorv::Tazzle {

Qorv::Tazzle::CoffeeItem* SlotConveyor::CoffeeItem() const { return coffee_item_.Get(); }

void SlotConveyor::SetCoffeeItem(Qorv::Tazzle::CoffeeItem* cup) { coffee_item_ = cup; }

}  // namespace Qorv::Tazzle
