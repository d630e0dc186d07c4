#pragma once
// The shared variable asset holding the one live player record. Code edits
// the record in place and announces the edit with Raise(); the change event
// carries the live record, and the game manager saves it on every event.
#include <cstdint>
#include <memory>

#include "meta/player_record/player_data.h"
#include "platform/assets/variable.h"

namespace Qorv::Loftra {

inline constexpr const char* kPlayerDataAsset = "PlayerData";

class PlayerDataVariable final : public plat::Variable<PlayerData> {
 public:
  // The loaded asset: set each time one finishes loading; empty before.
  static std::shared_ptr<PlayerDataVariable> Instance() { return instance_.lock(); }

  // The live record's coins; 0, with one log line, before the asset is loaded.
  static int32_t Money();
  // A gain raises CollectMoneyEvent with the gain first; then the coins are
  // set and the record's change event is raised. Nothing, with one log line,
  // before the asset is loaded.
  static void SetMoney(int32_t value);
  // Money += amount, saturating at the int32 bounds.
  static void AddMoney(int32_t amount);

  void OnAfterDeserialize() override;

 private:
  static inline std::weak_ptr<PlayerDataVariable> instance_;
};

}  // namespace Qorv::Loftra
