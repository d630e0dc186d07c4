/*
 * Keeps the tray game's player record, settings and board table in step with storage, and refills
 * hearts over time. Awake settles which manager is live and loads the stored values, and OnEnable
 * subscribes only afterwards, so loading does not write anything back. From then on a change
 * notice from a variable leads to its save. Code that edits a record in place through MutableValue
 * has to call Raise, or save by itself, for the edit to be stored.
 */
#include "sibling_game/manager/game_manager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "meta/player_record/energy_time.h"
#include "meta/shell/game_manager.h"
#include "meta/shell/global_canvas.h"
#include "meta/settings/language_setting.h"
#include "meta/shell/player_record_store.h"
#include "platform/assets/asset_database.h"
#include "platform/events/event_bus.h"
#include "platform/fx/haptics.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/physics/physics_system.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_store.h"
#include "platform/time/time.h"
#include "services/analytics/tracker_controller.h"
#include "services/ads/tray_ads_manager_api.h"
#include "services/analytics/tray_event_tracker.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/level_data/level_container.h"
#include "sibling_game/level_data/game_config.h"
#include "sibling_game/save/table_store.h"
#include "sibling_game/scene/sample_scene.h"

namespace Qorv::Loftra {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kBannerDelay = 5;

// The mode of the level's own record; a level past the table counts as normal.
bool IsHardLevel(int32_t level) {
  const auto levels = LevelContainer::Instance();
  if (!levels || levels->levels.empty()) return false;
  if (level > static_cast<int32_t>(levels->levels.size())) {
    // Remembers the last level logged, so repeated questions about the same level write one line.
    // A different level past the table is logged again.
    static int32_t logged = 0;
    if (logged != level) {
      plat::Log::Info("AppEventTracker: level " + std::to_string(level) + " lies past the level table; reported as normal");
      logged = level;
    }
    return false;
  }
  const LevelData* record = levels->LevelFor(level);
  return record && record->isHardLevel;
}

// A function-local static is built on first use, which avoids any dependence on the start-up order
// of other globals. It holds MinValue until Start loads the stored moment.
plat::DateTime& CoinFreeLastTimeValue() {
  static plat::DateTime moment = plat::DateTime::MinValue();
  return moment;
}

}  // namespace

plat::DateTime GameManager::coinFreeLastTime() { return CoinFreeLastTimeValue(); }

void GameManager::SetCoinFreeLastTime(plat::DateTime moment) {
  CoinFreeLastTimeValue() = moment;
  plat::SaveStore::Save(Tazzle::kCoinFreeTimeKey, moment);
}

// Fills only the pointers that are still null, so references assigned beforehand are kept and a
// repeated call changes nothing.
void GameManager::BindAssets() {
  using plat::AssetDatabase;
  if (!playerData) playerData = AssetDatabase::GetOrCreate<PlayerDataVariable>(kPlayerDataAsset);
  if (!currentLevel) currentLevel = AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayCurrentLevelAsset);
  if (!currentStageIndex) currentStageIndex = AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayStageIndexAsset);
  // The settings are the ones the shared settings panel shows.
  if (!sound) sound = AssetDatabase::GetOrCreate<plat::BoolVariable>(Tazzle::kSoundAsset);
  if (!vibrate) vibrate = AssetDatabase::GetOrCreate<plat::BoolVariable>(Tazzle::kVibrateAsset);
  if (!music) music = AssetDatabase::GetOrCreate<plat::BoolVariable>(Tazzle::kMusicAsset);
  if (!countDownEnergy) countDownEnergy = AssetDatabase::GetOrCreate<plat::IntVariable>(kCountDownEnergyAsset);
  if (!tableInfoVariable) tableInfoVariable = TableInfoVariable::GetOrCreate();
}

void GameManager::Awake() {
  // A bound manager takes the place of one made on demand, which holds nothing.
  if (IsBound()) {
    GameManager* current = InstanceRaw();
    // Only an unbound manager gives way. If the current one is bound it stays, and this object
    // ends at the instance test below. The removal has to come before the base Awake, after which
    // this object must be the instance for the setup to go on.
    if (current && current != this && !current->IsBound()) {
      plat::Log::Info("GameManager: the manager made on demand gives way to the scene's");
      plat::World::Current().DestroyImmediate(&current->gameObject());
    }
  }
  PersistentSingleton::Awake();
  // A duplicate stops here: the live record and board keep their unsaved edits.
  if (InstanceRaw() != this || !IsBound()) return;
  // The flag gates OnEnable, Start, Update and OnDestroy. A duplicate never gets it, so it neither
  // subscribes nor removes the hooks of the live manager.
  live_ = true;
  ApplyAttributionEnvironment();
  // Captures nothing and looks the manager up at each call, so it cannot hold a pointer to a
  // destroyed one. It sets the time in memory only; SetEnergyTime is the path that also saves.
  EnergyTimeReceiver::Install([](plat::DateTime moment) {
    if (GameManager* manager = InstanceRaw(); manager && manager->live_) manager->EnergyTime = moment;
  });
  InstallAnalyticsSource();
  // A test manager keeps the record, hearts and table it was given, but still loads the three
  // settings below.
  if (!test) LoadData();
  // Not yet subscribed: nothing is saved here.
  vibrate->SetValue(plat::SaveStore::Load(Tazzle::kVibrateKey, false));
  sound->SetValue(plat::SaveStore::Load(Tazzle::kSoundKey, true));
  music->SetValue(plat::SaveStore::Load(Tazzle::kMusicKey, true));
  // The haptics switch follows the stored setting from the start, not only from its first change.
  plat::Haptics::SetEnabled(vibrate->Value());
  // The analytics user properties read this game's record; nothing creates the current game's manager.
  Analytics::Tracker::SetUserPropertySource({
      [] {
        // The record is looked up when the tracker asks, not when this is installed, so later
        // changes are seen. Without a record the level is 0.
        const auto record = PlayerDataVariable::Instance();
        return record ? record->Value().currentLevel : 0;
      },
      [] { return PlayerDataVariable::Money(); },
  });
}

void GameManager::ApplyAttributionEnvironment() const {
  plat::sdk::AttributionSdkComponent* sdk = plat::sdk::AttributionSdkComponent::Find();
  // Without the component there is nothing to set. A preference that is absent or 0 means
  // production; any other value means the sandbox.
  if (!sdk) return;
  sdk->environment = plat::Preferences::GetInt(Tazzle::kAttributionSandboxPreference, 0) == 0
                         ? plat::sdk::AttributionEnvironment::Production
                         : plat::sdk::AttributionEnvironment::Sandbox;
}

// The handles are kept because each listener captures this: OnDisable must cancel them before the
// object goes away.
void GameManager::OnEnable() {
  if (!live_) return;
  dataChanged_ = playerData->AddListener([this](const PlayerData&) { ChangeData(); });
  levelChanged_ = currentLevel->AddListener([this](const int&) { ChangeLevel(); });
  vibrateChanged_ = vibrate->AddListener([this](const bool&) { ChangeVibrate(); });
  soundChanged_ = sound->AddListener([this](const bool&) { ChangeSound(); });
  musicChanged_ = music->AddListener([this](const bool&) { ChangeMusic(); });
  tableChanged_ = tableInfoVariable->AddListener([this](const TableSave&) { SaveTable(); });
}

void GameManager::OnDisable() {
  for (plat::Subscription* subscription :
       {&dataChanged_, &levelChanged_, &vibrateChanged_, &soundChanged_, &musicChanged_, &tableChanged_})
    subscription->Cancel();
}

void GameManager::Start() {
  if (!live_) return;
  plat::Time::SetRenderFrameInterval(1);
  plat::PhysicsSystem::Get().SetSimulationMode(plat::PhysicsSystem::SimulationMode::FixedUpdate);
  plat::Time::SetTargetFrameRate(kTargetFrameRate);
  // With nothing stored, the moment is one day before now. It is written straight to the variable,
  // so this default is not saved.
  CoinFreeLastTimeValue() =
      plat::SaveStore::Load(Tazzle::kCoinFreeTimeKey, plat::DateTime::Now() - plat::TimeSpan::FromDays(1));
  SelectLanguage();
}

void GameManager::SelectLanguage() {
  // The stored choice, or the system language's locale (also for an index off the list).
  if (!plat::Localization::AvailableLocales().empty())
    plat::Localization::SelectLocale(Tazzle::LanguageSetting::StoredIndex());
}

void GameManager::Update() {
  if (live_) CheckEnergy();
}

// The hooks are replaced by empty ones so that the services stop asking a game that has gone. The
// test above keeps a duplicate from clearing what the live manager installed.
void GameManager::OnDestroy() {
  if (!live_) return;
  OnDisable();
  EnergyTimeReceiver::Install({});
  Analytics::Tracker::SetUserPropertySource({});
  AppEventTracker::SetLevelSource({});
}

// Gives one of each booster listed in the configuration, or none when no configuration is
// registered, so the tray data has to be loaded before this record is built.
PlayerData GameManager::DefaultRecord() const {
  PlayerData record;
  record.currentLevel = 1;
  record.money = 0;
  record.SetHeartCount(kMaxHearts);
  if (const auto config = GameConfig::Instance())
    for (const BoosterConfig& row : config->boosterConfig) record.Boosters.push_back({static_cast<int32_t>(row.type), 1});
  return record;
}

void GameManager::LoadData() {
  if (!IsBound()) return;
  EnergyTime = plat::SaveStore::Load(kEnergyTimeKey, plat::DateTime::Now());
  playerData->SetValue(Tazzle::LoadPlayerRecord(DefaultRecord()));
  // Taken after SetValue, so the repairs below work on the loaded record. A stored heart count of
  // -2 becomes 0, and a level of 0 or less becomes 1 before it is copied to currentLevel.
  PlayerData& record = playerData->MutableValue();
  record.heartCount = std::clamp(record.heartCount, 0, kMaxHearts);
  if (record.currentLevel <= 0) record.currentLevel = 1;
  currentLevel->SetValue(record.currentLevel);
  tableInfoVariable->SetValue(TableStore::Load());
}

void GameManager::SetEnergyTime(plat::DateTime moment) {
  EnergyTime = moment;
  plat::SaveStore::Save(kEnergyTimeKey, moment);
}

// Works from the time since the stored stamp and not by counting frames, so time spent outside the
// game refills hearts as well. Full hearts end it early and leave the stamp alone.
void GameManager::CheckEnergy() {
  if (!IsBound()) return;
  PlayerData& record = playerData->MutableValue();
  if (record.heartCount > kMaxHearts - 1) return;
  const plat::DateTime now = plat::DateTime::Now();
  if (EnergyTime > now) {
    plat::Log::Warning("GameManager: the heart clock stood in the future; the refill counts from now");
    SetEnergyTime(now);
  }
  // Whole seconds in 64 bits: a stamp at "never" gives a huge but exact figure.
  const int64_t elapsed = (now - EnergyTime).Ticks() / plat::TimeSpan::kTicksPerSecond;
  // The remainder is progress toward the next heart and the quotient is the hearts earned. If the
  // recovery time were 600 seconds, 1500 elapsed seconds would give 2 hearts and 300 counted.
  const int64_t counted = elapsed % EnergyRecoveryTime;
  const int64_t gained = elapsed / EnergyRecoveryTime;
  if (gained == 0) {
    // This runs every frame, so the countdown is written only when the whole second has changed.
    if (countDownEnergy->Value() != counted) countDownEnergy->SetValue(static_cast<int32_t>(counted));
    return;
  }
  // The limit is applied in 64 bits before the cast, since a very old stamp can earn more hearts
  // than 32 bits hold.
  const auto hearts = static_cast<int32_t>(std::min<int64_t>(record.heartCount + gained, kMaxHearts));
  record.SetHeartCount(hearts);
  if (hearts < kMaxHearts) {
    // The stamp goes to now less the remainder, not to now, so the part already waited for the
    // next heart is kept.
    SetEnergyTime(now - plat::TimeSpan::FromSeconds(static_cast<double>(counted)));
    countDownEnergy->SetValue(static_cast<int32_t>(counted));
  } else {
    countDownEnergy->SetValue(0);
  }
  // One notice after all edits, which also saves the record through ChangeData.
  playerData->Raise();
}

// Both refusals come before any change, so a failed purchase leaves the record untouched. The
// heart clock is not moved, and a running countdown goes on.
bool GameManager::BuyHeart() {
  if (!IsBound()) return false;
  PlayerData& record = playerData->MutableValue();
  if (record.heartCount >= kMaxHearts) {
    plat::Log::Warning("GameManager: hearts are full; no heart bought");
    return false;
  }
  if (record.money < kHeartPrice) {
    plat::Log::Warning("GameManager: " + std::to_string(record.money) + " coins do not buy a heart");
    return false;
  }
  // The coins go first, so the heart's save carries both.
  record.money -= kHeartPrice;
  record.SetHeartCount(record.heartCount + 1);
  AppEventTracker::Currency(-kHeartPrice, "BuyEnergy", "cash");
  playerData->Raise();
  return true;
}

void GameManager::ChangeData() {
  if (!IsBound()) return;
  Tazzle::SavePlayerRecord(playerData->Value());
}

void GameManager::ChangeLevel() {
  if (!IsBound()) return;
  // The level is copied in place and saved directly, so listeners of the player record get no
  // notice of it.
  playerData->MutableValue().currentLevel = currentLevel->Value();
  ChangeData();
}

void GameManager::ChangeVibrate() {
  if (!IsBound()) return;
  // The switch takes effect at once as well as being stored; Awake does the same for the loaded
  // value.
  plat::Haptics::SetEnabled(vibrate->Value());
  plat::SaveStore::Save(Tazzle::kVibrateKey, vibrate->Value());
}

void GameManager::ChangeSound() {
  if (IsBound()) plat::SaveStore::Save(Tazzle::kSoundKey, sound->Value());
}

void GameManager::ChangeMusic() {
  if (IsBound()) plat::SaveStore::Save(Tazzle::kMusicKey, music->Value());
}

void GameManager::SaveTable() {
  if (IsBound()) TableStore::Save(tableInfoVariable->Value());
}

// Waits without blocking the frame and uses no member of the manager after the wait.
plat::Routine GameManager::DelayBanner() {
  co_await plat::WaitForSeconds{kBannerDelay};
  ADSManagerAPI::ShowBanner();
}

void GameManager::InstallAnalyticsSource() {
  // The callbacks look up the board, manager and table at each call and capture nothing, so they
  // hold no stale pointers. They are matched by position, so their order must follow the fields of
  // the source.
  AppEventTracker::SetLevelSource({
      [] {
        // A board in play knows its own level and takes precedence; the stored level is used only
        // when there is no board.
        if (const LevelManager* board = LevelManager::InstanceRaw()) return board->LevelNumber();
        const GameManager* manager = InstanceRaw();
        return manager && manager->currentLevel ? manager->currentLevel->Value() : 0;
      },
      [] { return IsHardLevel(AppEventTracker::currentLevel()); },
      [] {
        const GameManager* manager = InstanceRaw();
        return manager && manager->currentStageIndex ? manager->currentStageIndex->Value() : 0;
      },
      [] {
        AppEventTracker::LevelFlags flags;
        if (const auto table = TableInfoVariable::Instance()) {
          flags.timeMatch = table->Value().timeMatch;
          flags.useBooster = table->Value().useBooster;
          flags.isViewAds = table->Value().isViewAds;
        }
        return flags;
      },
      [](const AppEventTracker::LevelFlags& flags, bool announce) {
        const auto table = TableInfoVariable::Instance();
        if (!table) return;
        TableSave& board = table->MutableValue();
        board.timeMatch = flags.timeMatch;
        board.useBooster = flags.useBooster;
        board.isViewAds = flags.isViewAds;
        // With announce the flags are saved through SaveTable. Without it they stay in memory
        // until the table's next notice.
        if (announce) table->Raise();
      },
  });
}

void GameManager::NextTutorial(int32_t fromTutorial) {
  // Only the step that is current can advance, so a repeated call does nothing: with 2 stored,
  // NextTutorial(2) stores 3, and a second one finds 3 and returns.
  if (plat::Preferences::GetInt(kTutorialPreference, 0) != fromTutorial) return;
  // Saturating: a step past the last int would wrap.
  const int32_t next = fromTutorial == std::numeric_limits<int32_t>::max() ? fromTutorial : fromTutorial + 1;
  // Stored before the event is raised, so a listener that reads the preference finds the new step.
  plat::Preferences::SetInt(kTutorialPreference, next);
  plat::EventBus::Raise(NextTutorialEvent{next});
}

}  // namespace Qorv::Loftra
