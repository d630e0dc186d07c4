#pragma once
// Opening the store's panels from outside the game's own buttons (the
// command line's panel option, tests): once the global canvas is up.
namespace Qorv::Tazzle {

// Raises ShowShopEvent, which the global canvas answers by opening the shop.
void OpenShopPanel();
// GlobalCanvas::ShowRate: the rating box, unless the player has rated.
void OpenRatePanel();

}  // namespace Qorv::Tazzle
