#pragma once
// The HUD's goal list: one ItemRequire per goal of the stage in progress,
// bound to the saved board's goal list in list order and laid out in one
// centred row. Each entry the cells get is a copy of its goal as drawn; the
// cells count into the saved board's list itself.
#include <memory>

#include "framework/ui/base_box.h"
#include "meta/player_record/player_data_variable.h"
#include "platform/assets/variable.h"
#include "platform/events/signal.h"
#include "sibling_game/level_data/level_records.h"
#include "sibling_game/ui/item_require.h"

namespace Qorv::Loftra {

inline constexpr const char* kItemRequireTemplate = "TrayItemRequire";

class BoxRequire final : public VeltoEngine::UI::BaseBox<ItemRequire, RequireDataInstanced> {
 public:
  static constexpr float kCellPitch = 96;

  std::shared_ptr<plat::IntVariable> currentLevel, currentStageIndex;
  std::shared_ptr<PlayerDataVariable> playerDataVariable;
  const LevelData* CurrentLevelData = nullptr;
  const Stage* CurrentStage = nullptr;

  // The scene's goal list, or nullptr.
  static BoxRequire* Find();

  // Rebinds the cells to the saved board's goals; nothing while the board's
  // level has ended.
  void LoadLevel();
  void UpdateLayout() {}
  // The first cell on show, in list order, whose goal takes the item.
  template <typename T>
  ItemRequire* ClaimantOf(const T& item) const {
    ItemRequire* first = nullptr;
    for (ItemRequire* cell : GetItemsActive())
      if (cell->Accepts(item) && (!first || cell->Index < first->Index)) first = cell;
    return first;
  }

  void setDataItem(const DataRef& data, ItemRequire& item) override;
  // One centred row, `kCellPitch` apart, in list order.
  void resortItem() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  plat::Subscription recordChanged_;
};

// The goal list on the HUD's canvas, its cell template registered once.
BoxRequire& BuildBoxRequire(plat::GameObject& canvas);

}  // namespace Qorv::Loftra
