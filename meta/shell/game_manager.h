#pragma once
// The current game's game manager, a persistent singleton of the bootstrap
// scene. At creation it loads the player record and the three sound
// settings, then keeps them saved: every change of the current-level
// variable, of a setting or of the record is written at once. It grants
// reward lines and holds the free-coins clock and the rated flag.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "framework/core/singleton.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/settings/shell_ports.h"
#include "platform/assets/variable.h"
#include "platform/events/signal.h"
#include "platform/storage/date_time.h"
#include "services/rewards/reward_records.h"

namespace Qorv::Tazzle {

inline constexpr const char* kSoundAsset = "Sound";
inline constexpr const char* kVibrateAsset = "Vibrate";
inline constexpr const char* kMusicAsset = "Music";

// Save keys of the default save file.
inline constexpr const char* kVibrateKey = "Vibrate";
inline constexpr const char* kSoundKey = "Sound";
inline constexpr const char* kMusicKey = "Music";
inline constexpr const char* kCoinFreeTimeKey = "CoinFreeTime";

class GameManager final : public VeltoEngine::Core::PersistentSingleton<GameManager>, public IRunningGame {
 public:
  static constexpr int32_t kMaxHearts = 5;
  static constexpr int32_t timeCoinFree = 900;  // seconds between two free-coins offers

  bool test = false;  // keep the record asset's own value instead of loading "Main"
  // Scene data; the ones left empty are taken from the assets of their default names.
  std::shared_ptr<Loftra::PlayerDataVariable> playerData;
  std::shared_ptr<plat::BoolVariable> sound;
  std::shared_ptr<plat::BoolVariable> vibrate;
  std::shared_ptr<plat::BoolVariable> music;
  std::shared_ptr<plat::IntVariable> currentLevel;

  // The moment free coins were last taken; "never" at the start of every run.
  static plat::DateTime coinFreeLastTime();
  // Also saves it under "CoinFreeTime".
  static void SetCoinFreeLastTime(plat::DateTime moment);
  static bool IsRated();
  static void SetIsRated(bool rated);

  // Fills the asset slots left empty with the assets of their default names.
  void BindAssets();

  // The stored record (or the first-launch record) becomes the live one;
  // hearts are capped to 0..5, the level raised to 1, missing stock entries
  // added; the current-level variable takes the record's level.
  void LoadData();
  // The record's level from the current-level variable, then saved.
  void ChangeLevel();
  void ChangeData();
  // Grants reward lines in order: booster lines add to their stock, coin
  // lines go through PlayerDataVariable::SetMoney and are reported with
  // `placement`. The record is saved when the claim ends.
  void Claim(std::span<const ItemWithQuantity> rewards, std::string_view placement);

  // The level and hearts the shared settings panel's home and retry rules read.
  int32_t RunningLevel() const override { return currentLevel ? currentLevel->Value() : 0; }
  int32_t RunningHeartCount() const override { return playerData ? playerData->Value().heartCount : 0; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Loftra::PlayerData FirstLaunchRecord() const;
  void AddMissingStock(Loftra::PlayerData& record) const;
  bool GrantBooster(const ItemWithQuantity& line, std::string_view placement);

  plat::Subscription level_changed_;
  plat::Subscription sound_changed_;
  plat::Subscription vibrate_changed_;
  plat::Subscription music_changed_;
  plat::Subscription record_changed_;
};

}  // namespace Qorv::Tazzle
