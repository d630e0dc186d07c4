#pragma once
// The level HUD's booster bar: four booster buttons "Booster_NEW_TRAYS",
// "Booster_HAMER", "Booster_ROCKET" and "Booster_SWAP_TRAY" along the bottom
// of the screen, each with "BaseLayer" (its name, the stock badge
// "LayerExistItem" with "Quantity", the buy badge "LayerBuyItem" with its
// button and "Price"), "LockLayer" with "UnlockLevel", and "TutorialArrow".
#include "sibling_game/level_data/game_config.h"

namespace plat {
class GameObject;
}

namespace Qorv::Loftra {

// What a press binds to: arms `type` and disarms the others (the hammer,
// the rocket launchers, the swap); new trays are dealt at once.
void ArmBooster(BoosterItem type);

void BuildBoosterBar(plat::GameObject& hudCanvas);

}  // namespace Qorv::Loftra
