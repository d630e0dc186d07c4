#pragma once
// The tray puzzle's lose panel, one step per close: the revive offer, a
// second offer (the loss is reported here, once), then the way out. A revive
// (150 coins or a rewarded ad) smashes up to four packed cells and the level
// goes on; after it the panel object stays at its final step, so a later
// loss in the same level offers no second revive.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/ui/ui_element.h"
#include "meta/player_record/player_data_variable.h"
#include "platform/events/signal.h"
#include "platform/json/json.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace plat {
class Button;
}

namespace Qorv::Loftra {

class GridComponent;

class PanelLose final : public plat::Component {
 public:
  static constexpr int32_t kRevivePrice = 150;
  static constexpr int32_t kExtraDraws = 300;  // random tries after the first, per pass
  static constexpr int32_t kMaxBreaks = 4;
  // The steps: the revive offer, the second offer, the final step.
  static constexpr int32_t kOffer = 0, kSecondOffer = 1, kFinal = 2;

  std::shared_ptr<PlayerDataVariable> playerData;
  plat::Ref<VeltoEngine::UI::UIElement> mainPopup, mainRevivePopup, step1, step2, step3;
  plat::Ref<plat::GameObject> pack;  // the offer's buttons, shown in the first two steps
  plat::Ref<plat::Button> btnPlayOn;
  int32_t step = kOffer;  // only grows
  std::vector<plat::Ref<GridComponent>> gridBreak;

  void UpdateView();
  void Close();
  void TryAgain();
  void ReviveWatch();
  // Refused below 150 coins and once the offers are over.
  void PlayOn();
  // The cell (col, row) with a pack and a packed vertical neighbour, neither
  // chosen yet; cells are found by their column and row.
  std::optional<std::array<GridComponent*, 2>> CheckPos(plat::Vec2Int pos) const;
  // Clears the loss and smashes the chosen cells; the board is stored after.
  void Revive();

  // {"step", "playOnInteractable", "shown"} of the loaded panel, or null.
  static plat::Json Report();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Chosen(const GridComponent* cell) const;
  void ChoosePair();
  void CloseOffers();

  plat::Subscription changed_;
};

}  // namespace Qorv::Loftra
