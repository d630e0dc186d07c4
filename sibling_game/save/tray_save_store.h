#pragma once
// The tray scene's store until the tray puzzle's game manager takes it over:
// at its creation it loads the board in progress ("Table" in "SaveFile1",
// a new TableSave when none is stored) into the saved-board variable, once
// per asset, and saves it on every change event of the variable. When no
// game manager has loaded the player record it loads "Main" itself (level 1,
// 0 coins, 5 hearts, one of each tray booster) and saves it on the record's
// change events. Each save is one store write: a stop keeps the old or the
// new value of each key.
#include <memory>

#include "meta/player_record/player_data_variable.h"
#include "platform/events/signal.h"
#include "platform/scene/component.h"
#include "sibling_game/save/table_save.h"

namespace Qorv::Loftra {

class TraySaveStore final : public plat::Component {
 public:
  // Loads what this run has not loaded yet (the scene calls it while it is
  // built, before anything reads the records; the component's creation too).
  static void Load();
  // The stored board in progress, or a new one when none is stored or it does not read.
  static TableSave LoadTable();
  static bool SaveTable(const TableSave& table);
  // The player record is saved: by the game manager when one runs, else here.
  static void ChangeData();
  // The record of a first launch.
  static PlayerData DefaultRecord();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  plat::Subscription tableChanged_;
  plat::Subscription recordChanged_;
};

}  // namespace Qorv::Loftra
