#pragma once
// The tray puzzle's game manager, a persistent singleton of the tray
// puzzle's bootstrap list. At creation it loads the player record ("Main"),
// the board in progress ("Table" in "SaveFile1") and the three settings; while
// enabled it saves each of them on every change of its shared variable, and
// every frame it refills hearts, one per 900 s on the device clock, up to 5.
//
// An instance made on demand by Instance() (no scene references: nothing was
// bound) stays inert: it loads, subscribes and counts nothing, and gives way
// to a bound manager created later.
#include <cstdint>
#include <memory>

#include "framework/core/singleton.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/settings/shell_ports.h"
#include "platform/assets/variable.h"
#include "platform/events/signal.h"
#include "platform/routine/routine.h"
#include "platform/storage/date_time.h"
#include "sibling_game/save/table_save.h"

namespace Qorv::Loftra {

inline constexpr const char* kCountDownEnergyAsset = "Loftra.CountDownEnergy";
inline constexpr const char* kTutorialPreference = "Tutorial";

// Raised when the tutorial moves on to step `index`.
struct NextTutorialEvent {
  int32_t index = 0;
  void Fields(auto& f) { f("index", index); }
};

class GameManager final : public VeltoEngine::Core::PersistentSingleton<GameManager>, public Tazzle::IRunningGame {
 public:
  static constexpr int32_t EnergyRecoveryTime = 900;  // seconds per heart
  static constexpr int32_t timeCoinFree = 900;
  static constexpr int32_t kMaxHearts = 5;
  static constexpr int32_t kHeartPrice = 25;

  // Scene switch: keep the record and board assets as they are instead of loading them.
  bool test = false;
  // Scene references; BindAssets fills the empty ones with the shared assets.
  std::shared_ptr<PlayerDataVariable> playerData;
  std::shared_ptr<plat::IntVariable> currentLevel;
  std::shared_ptr<plat::IntVariable> currentStageIndex;
  std::shared_ptr<plat::BoolVariable> sound, vibrate, music;
  // Whole seconds counted toward the next heart, 0 to 899.
  std::shared_ptr<plat::IntVariable> countDownEnergy;
  std::shared_ptr<TableInfoVariable> tableInfoVariable;

  // The moment the next heart is counted from; setting it does not save.
  plat::DateTime EnergyTime;

  static plat::DateTime coinFreeLastTime();
  // Also saves it under "CoinFreeTime".
  static void SetCoinFreeLastTime(plat::DateTime moment);

  // Takes the shared assets into the empty reference slots: the manager of
  // the bootstrap list is bound before its creation step.
  void BindAssets();
  bool IsBound() const { return playerData != nullptr; }

  // What the settings panels ask of the running game.
  int32_t RunningLevel() const override { return IsBound() ? playerData->Value().currentLevel : 0; }
  int32_t RunningHeartCount() const override { return IsBound() ? playerData->Value().heartCount : 0; }

  void LoadData();
  void CheckEnergy();
  // EnergyTime = moment, saved under "EnergyTime".
  void SetEnergyTime(plat::DateTime moment);
  void ChangeData();
  void ChangeLevel();
  void ChangeVibrate();
  void ChangeSound();
  void ChangeMusic();
  void SaveTable();
  // One heart for 25 coins. Refused (false, one log line, nothing charged)
  // at 5 hearts or with fewer than 25 coins.
  bool BuyHeart();
  // Moves the tutorial on when it stands at `fromTutorial`.
  static void NextTutorial(int32_t fromTutorial);
  // Waits 5 s, then shows the banner.
  plat::Routine DelayBanner();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  PlayerData DefaultRecord() const;
  void ApplyAttributionEnvironment() const;
  static void SelectLanguage();
  static void InstallAnalyticsSource();

  bool live_ = false;  // the bound instance that went through its creation
  plat::Subscription dataChanged_, levelChanged_, vibrateChanged_, soundChanged_, musicChanged_, tableChanged_;
};

}  // namespace Qorv::Loftra
