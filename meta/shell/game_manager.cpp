/*
 * Owns the live player record, level and settings as shared variables and ties them to storage.
 * Waking binds the variables, loads stored values into them and only then attaches the listeners
 * that save. From there other code just sets a variable and the listener writes it out. Reward
 * lines change the record in place, so the claim itself has to see that an event follows.
 */
#include "meta/shell/game_manager.h"

#include <algorithm>
#include <string>

#include "board/level_data/game_config.h"
#include "board/level_scene/mugvale_scene.h"
#include "meta/settings/language_setting.h"
#include "meta/shell/player_record_store.h"
#include "platform/assets/asset_database.h"
#include "platform/fx/haptics.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/storage/save_store.h"
#include "platform/time/time.h"
#include "services/analytics/app_event_tracker.h"
#include "services/analytics/tracker_controller.h"
#include "services/rating/rated_flag.h"

namespace Qorv::Tazzle {
namespace {

// A function-local static, so the static accessors share one value that exists from its first use
// and needs no manager.
plat::DateTime& CoinFreeLastTimeValue() {
  static plat::DateTime moment = plat::DateTime::MinValue();
  return moment;
}

// Null when no configuration is loaded or no row has this id; GrantBooster only asks whether a row
// exists.
const BoosterConfig* ConfigRow(int32_t id) {
  const auto config = GameConfig::Instance();
  if (!config) return nullptr;
  const auto& rows = config->boosterConfig;
  const auto it =
      std::find_if(rows.begin(), rows.end(), [id](const BoosterConfig& row) { return static_cast<int32_t>(row.type) == id; });
  return it == rows.end() ? nullptr : &*it;
}

// A double holds the sum of two int32 values exactly, so the sum can't overflow before the cast
// limits it: 2147483647 + 1 stays 2147483647.
int32_t SaturatingAdd(int32_t a, int32_t b) {
  return plat::Mathf::SaturatingCast<int32_t>(static_cast<double>(a) + static_cast<double>(b));
}

}  // namespace

plat::DateTime GameManager::coinFreeLastTime() { return CoinFreeLastTimeValue(); }

void GameManager::SetCoinFreeLastTime(plat::DateTime moment) {
  CoinFreeLastTimeValue() = moment;
  plat::SaveStore::Save(kCoinFreeTimeKey, moment);
}

bool GameManager::IsRated() { return RatedFlag::IsRated(); }
void GameManager::SetIsRated(bool rated) { RatedFlag::SetRated(rated); }

void GameManager::Awake() {
  PersistentSingleton::Awake();
  plat::Time::SetTargetFrameRate(60);
  // A second manager stops here, before it binds, loads or subscribes, so changes aren't saved
  // twice.
  if (InstanceRaw() != this) return;
  // Must come before the loads: the lines below dereference these variables unchecked.
  BindAssets();
  if (!test) LoadData();
  // The second argument is the value used when nothing is stored: vibration and sound start on,
  // music starts off.
  vibrate->SetValue(plat::SaveStore::Load(kVibrateKey, true));
  sound->SetValue(plat::SaveStore::Load(kSoundKey, true));
  music->SetValue(plat::SaveStore::Load(kMusicKey, false));
  // The haptics switch follows the stored setting from the start, not only
  // from its first change.
  plat::Haptics::SetEnabled(vibrate->Value());
  // A chosen language survives a restart: it replaces the localisation's
  // own start-up choice.
  LanguageSetting::ApplyStored();

  // Subscribed after the loads, so nothing is saved at launch.
  level_changed_ = currentLevel->AddListener([this](const int&) { ChangeLevel(); });
  sound_changed_ = sound->AddListener([](const bool& on) { plat::SaveStore::Save(kSoundKey, on); });
  music_changed_ = music->AddListener([](const bool& on) { plat::SaveStore::Save(kMusicKey, on); });
  vibrate_changed_ = vibrate->AddListener([](const bool& on) {
    plat::Haptics::SetEnabled(on);
    plat::SaveStore::Save(kVibrateKey, on);
  });
  record_changed_ = playerData->AddListener([this](const Loftra::PlayerData&) { ChangeData(); });

  // The analytics user properties read the level and coins of this game;
  // an analytics call never creates a game manager.
  Analytics::Tracker::SetUserPropertySource({
      [] {
        const GameManager* manager = InstanceRaw();
        return manager && manager->currentLevel ? manager->currentLevel->Value() : 0;
      },
      [] { return Loftra::PlayerDataVariable::Money(); },
  });
}

void GameManager::OnDestroy() {
  level_changed_.Cancel();
  sound_changed_.Cancel();
  music_changed_.Cancel();
  vibrate_changed_.Cancel();
  record_changed_.Cancel();
  // When a duplicate is destroyed while another manager is the instance, the source that manager
  // installed stays in place.
  if (InstanceRaw() == this || !InstanceRaw()) Analytics::Tracker::SetUserPropertySource({});
}

// Fills only empty slots, so a repeated call keeps what is bound. Sharing is by asset name: a
// SoundController that asks for the same name works on the same variable.
void GameManager::BindAssets() {
  if (!playerData) playerData = plat::AssetDatabase::GetOrCreate<Loftra::PlayerDataVariable>(Loftra::kPlayerDataAsset);
  if (!sound) sound = plat::AssetDatabase::GetOrCreate<plat::BoolVariable>(kSoundAsset);
  if (!vibrate) vibrate = plat::AssetDatabase::GetOrCreate<plat::BoolVariable>(kVibrateAsset);
  if (!music) music = plat::AssetDatabase::GetOrCreate<plat::BoolVariable>(kMusicAsset);
  if (!currentLevel) currentLevel = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset);
}

// The fallback handed to the record loader. Without a configuration the stock list stays empty.
Loftra::PlayerData GameManager::FirstLaunchRecord() const {
  Loftra::PlayerData record;
  record.currentLevel = 1;
  record.money = 0;
  record.SetHeartCount(kMaxHearts);
  if (const auto config = GameConfig::Instance()) {
    for (const BoosterConfig& row : config->boosterConfig)
      record.Boosters.push_back({static_cast<int32_t>(row.type), 0});
  }
  return record;
}

// Brings an older record up to the current configuration. Counts already there are left alone, and
// so are entries the configuration no longer lists. The lookup sees entries added in this loop, so
// a repeated row adds nothing twice.
void GameManager::AddMissingStock(Loftra::PlayerData& record) const {
  const auto config = GameConfig::Instance();
  if (!config) return;
  std::string added;
  for (const BoosterConfig& row : config->boosterConfig) {
    const auto id = static_cast<int32_t>(row.type);
    if (record.FindBooster(id)) continue;
    record.Boosters.push_back({id, 0});
    // Ids 1 and 4 missing gives "1, 4", logged as one warning after the loop.
    added += (added.empty() ? "" : ", ") + std::to_string(id);
  }
  if (!added.empty()) plat::Log::Warning("GameManager: the record had no stock of boosters " + added + "; added at 0");
}

void GameManager::LoadData() {
  playerData->SetValue(LoadPlayerRecord(FirstLaunchRecord()));
  // The corrections below edit the live record in place, after it has replaced the variable's
  // value.
  Loftra::PlayerData& record = playerData->MutableValue();
  plat::Log::Info("CurrentLevel " + std::to_string(record.currentLevel));
  record.heartCount = std::clamp(record.heartCount, 0, kMaxHearts);
  if (record.currentLevel <= 0) record.currentLevel = 1;
  AddMissingStock(record);
  // Comes last, so the variable takes the corrected level: a stored 0 arrives as 1.
  currentLevel->SetValue(record.currentLevel);
}

// The in-place edit raises no record event, so the save is called directly and happens once.
void GameManager::ChangeLevel() {
  playerData->MutableValue().currentLevel = currentLevel->Value();
  ChangeData();
}

// Writes the whole record, so earlier edits made without an event are stored along with this
// change.
void GameManager::ChangeData() {
  const Loftra::PlayerData& record = playerData->Value();
  plat::Log::Info("SaveData " + std::to_string(record.currentLevel));
  SavePlayerRecord(record);
}

bool GameManager::GrantBooster(const ItemWithQuantity& line, std::string_view placement) {
  if (!ConfigRow(line.booster)) {
    plat::Log::Warning("GameManager.Claim(" + std::string(placement) + "): booster " + std::to_string(line.booster) +
                       " has no configuration; line skipped");
    return false;
  }
  Loftra::PlayerData& record = playerData->MutableValue();
  Loftra::ItemBoosterQuantity* stock = record.FindBooster(line.booster);
  // The pointer refers into the list and is used at once, before another insertion could move the
  // entries.
  if (!stock) stock = &record.Boosters.emplace_back(Loftra::ItemBoosterQuantity{line.booster, 0});
  stock->count = SaturatingAdd(stock->count, line.quantity);
  return true;
}

void GameManager::Claim(std::span<const ItemWithQuantity> rewards, std::string_view placement) {
  // Covers a claim made before waking has bound the assets.
  if (!playerData) BindAssets();
  bool unsaved = false;
  for (const ItemWithQuantity& line : rewards) {
    if (line.quantity < 0) {
      plat::Log::Warning("GameManager.Claim(" + std::string(placement) + "): a line of quantity " +
                         std::to_string(line.quantity) + " skipped");
      continue;
    }
    if (line.isBooster) {
      // The grant stands left of the || so that it runs for every booster line, even when an
      // earlier one has already set the flag.
      unsaved = GrantBooster(line, placement) || unsaved;
      continue;
    }
    Loftra::PlayerDataVariable::AddMoney(line.quantity);  // raises the change event: saved
    unsaved = false;
    AppEventTracker::Currency(line.quantity, placement, "cash");
  }
  // Only booster lines after the last coin line still need saving. For booster, coins, booster,
  // the coin line's save covers the first and this event covers the last.
  if (unsaved) playerData->Raise();
}

}  // namespace Qorv::Tazzle
