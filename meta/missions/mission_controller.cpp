/*
 * Runs the weekly missions: it loads or restarts the week's record, makes live missions that write
 * their progress into it, and draws the board from them. Awake builds the week before anything
 * reads it. A count sets a flag that LateUpdate turns into a save, while a finished mission raises
 * MissionChangeEvent, which redraws the board. Claiming a gift marks the record, grants the
 * reward, then saves and redraws.
 */
#include "meta/missions/mission_controller.h"

#include <algorithm>
#include <string>

#include "meta/player_record/player_data_variable.h"
#include "meta/shell/game_manager.h"
#include "meta/shell_data/shell_data.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"
#include "platform/storage/save_store.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

const plat::TimeSpan kWeek = plat::TimeSpan::FromDays(MissionController::kWeekDays);

MainMissionData FreshWeek(plat::DateTime now) {
  MainMissionData week;
  week.timeStart = now;
  return week;
}

}  // namespace

void MissionController::Awake() {
  BaseBox::Awake();
  // The config is used only when all three lists are empty; a single list set on the scene object
  // keeps the other two as they are.
  if (missions.empty() && reward1.empty() && reward2.empty()) {
    if (const auto config = MissionConfig::Instance()) {
      missions = config->board.missions;
      reward1 = config->board.reward1;
      reward2 = config->board.reward2;
    }
  }
  BuildWeek();
}

void MissionController::BuildWeek() {
  const plat::DateTime now = plat::DateTime::Now();
  // The fresh week is the fallback for when nothing is stored under the key.
  MainMissionData week = plat::SaveStore::Load(kWeekMainMissionKey, FreshWeek(now));
  if (week.timeStart > now) {
    // The device clock was set back: the week keeps its progress and starts now.
    plat::Log::Warning("MissionController: the week started after now; it starts now");
    week.timeStart = now;
  }
  // An age of exactly seven days still keeps the week. Replacing it drops the progress and both
  // claimed flags together.
  if ((now - week.timeStart).TotalDays() > kWeekDays) week = FreshWeek(now);
  *record_ = std::move(week);

  // Every entry first, so the missions' handles into the list stay good.
  for (const auto& item : missions) {
    if (!item || !item->mission) continue;
    auto& data = record_->data;
    // Entries are matched by id, so a mission met before keeps its stored progress and a new one
    // starts at 0.
    if (std::none_of(data.begin(), data.end(), [&](const Tazzle::MissionData& e) { return e.id == item->id; }))
      data.push_back({item->id, 0, false});
  }
  SaveData();
  source_->clear();
  for (const auto& item : missions) {
    if (!item || !item->mission) continue;
    std::shared_ptr<BaseMission> mission = item->mission->Clone();
    for (Tazzle::MissionData& entry : record_->data)
      if (entry.id == item->id) {
        // This pointer aims at the entry but shares ownership of the whole record. What Count
        // writes is therefore already in the data that SaveData stores, and the record lives as
        // long as a mission uses it.
        mission->missionData = std::shared_ptr<Tazzle::MissionData>(record_, &entry);
        break;
      }
    mission->missionItem = item;
    // Only marks the change, so many counts in one frame cost a single save.
    mission->onCounted = [this] { counted_ = true; };
    // Init reads the ratio, so it must follow the missionData link, and listening starts last so
    // that no event is counted before the old count is restored.
    mission->Init();
    mission->EnableMission();
    source_->push_back(std::move(mission));
  }
  SetDataSource(source_);
  UpdateView();
}

void MissionController::OnEnable() {
  changed_ = plat::EventBus::Listen<MissionChangeEvent>(*this);
  auto record = plat::AssetDatabase::GetOrCreate<Loftra::PlayerDataVariable>(Loftra::kPlayerDataAsset);
  // A change of the player record saves the week too, which keeps the two in step on disk.
  record_changed_ = record->AddListener([this](const Loftra::PlayerData&) { SaveData(); });
  StartRoutine(Clock());
}

// Drops only the controller's own two subscriptions; DisableMission is not called, so the missions
// go on listening.
void MissionController::OnDisable() {
  changed_.Cancel();
  record_changed_.Cancel();
}

void MissionController::LateUpdate() {
  if (!counted_) return;
  counted_ = false;
  SaveData();
}

plat::Routine MissionController::Clock() {
  while (true) {
    if (plat::Text* label = time.Get()) label->SetText(RemainingText());
    co_await plat::WaitForSeconds{1.0f};
  }
}

int32_t MissionController::DoneCount() const {
  int32_t done = 0;
  for (const auto& mission : *source_)
    if (mission && mission->Done()) ++done;
  return done;
}

std::string MissionController::RemainingText() const {
  // A week begun 1 day, 18 hours and 30 minutes ago reads "5d 5h 30m". The clamp matters when the
  // week runs out while the controller is alive, because the record is replaced only in BuildWeek.
  plat::TimeSpan left = kWeek - (plat::DateTime::Now() - record_->timeStart);
  if (left < plat::TimeSpan()) left = plat::TimeSpan();
  return std::to_string(left.Days()) + "d " + std::to_string(left.Hours()) + "h " + std::to_string(left.Minutes()) +
         "m";
}

// An unearned gift shows its toggle off and its button disabled, an earned one shows both on, and
// a claimed one is hidden.
void MissionController::ShowGift(plat::Toggle* gift, plat::Button* button, bool claimed, bool earned) {
  if (gift) {
    gift->gameObject().SetActive(!claimed);
    gift->SetIsOnWithoutNotify(earned);
  }
  if (button) button->SetInteractable(earned && !claimed);
}

// Everything is derived afresh from the record and the missions, so it can be called at any time
// after BuildWeek. Three missions done put the slider at 3 / 6 = 0.5 and earn gift 1, since 3 > 2.
void MissionController::UpdateView() {
  const int32_t done = DoneCount();
  if (plat::Slider* slider = sliderComplete.Get())
    slider->SetValueWithoutNotify(static_cast<float>(done) / kSliderMissions);
  ShowGift(gift1.Get(), gift1Button.Get(), record_->claimed1, done > kGift1After);
  ShowGift(gift2.Get(), gift2Button.Get(), record_->claimed2, done > kGift2After);
  if (plat::Text* label = time.Get()) label->SetText(RemainingText());
  SetDataSource(source_);
}

void MissionController::Claim1() { Claim(record_->claimed1, kGift1After, reward1); }
void MissionController::Claim2() { Claim(record_->claimed2, kGift2After, reward2); }

// `claimed` refers to the flag inside the record, so setting it changes what is saved. `after` is
// an exclusive bound: with 2, two missions done pay nothing and three pay.
void MissionController::Claim(bool& claimed, int32_t after, const std::vector<ItemWithQuantity>& lines) {
  // A gift pays once a week, and only once it is earned.
  if (claimed || DoneCount() <= after) return;
  // Set before the grant, because the grant can change the player record, whose listener saves the
  // week; that save must already hold the flag.
  claimed = true;
  std::vector<RewardInfo> rows;
  for (const ItemWithQuantity& line : lines) {
    plat::SpriteRef icon = iconCash;
    // A booster number outside the icon list gives a row without an icon. The sign is tested
    // first, as a negative number would turn into a huge index in the cast.
    if (line.isBooster)
      icon = line.booster >= 0 && static_cast<size_t>(line.booster) < iconBooster.size() ? iconBooster[line.booster]
                                                                                          : nullptr;
    rows.push_back({icon, "x" + std::to_string(line.quantity)});
  }
  // Booster lines raise the record's change event once after the last line,
  // so a booster gift is on disk at once; coins are saved as they come.
  if (GameManager* manager = GameManager::InstanceRaw()) manager->Claim(lines, "Mission");
  else plat::Log::Warning("MissionController: no game manager to grant the gift");
  if (PanelReward* panel = panelReward.Get()) panel->ShowRewards(rows);
  SaveData();
  UpdateView();
}

void MissionController::OpenBoard() {
  if (VeltoEngine::UI::UIElement* panel = board.Get()) {
    panel->Show();
    UpdateView();
  }
}

void MissionController::SaveData() { plat::SaveStore::Save(kWeekMainMissionKey, *record_); }

// Describes the board's state as JSON, or null when no controller is found. A missing slider or
// label reports null, and a missing gift widget reports false.
plat::Json MissionController::Report() {
  const auto* controller = plat::World::Current().FindObjectOfType<MissionController>();
  if (!controller) return nullptr;
  plat::Json report = plat::Json::object();
  const plat::Slider* slider = controller->sliderComplete.Get();
  report["slider"] = slider ? plat::Json(slider->value()) : plat::Json(nullptr);
  auto gift = [](const plat::Toggle* toggle, const plat::Button* button) {
    plat::Json entry = plat::Json::object();
    entry["shown"] = toggle && toggle->gameObject().activeSelf();
    entry["on"] = toggle && toggle->isOn();
    entry["interactable"] = button && button->interactable();
    return entry;
  };
  report["gift1"] = gift(controller->gift1.Get(), controller->gift1Button.Get());
  report["gift2"] = gift(controller->gift2.Get(), controller->gift2Button.Get());
  const plat::Text* label = controller->time.Get();
  report["time"] = label ? plat::Json(label->text()) : plat::Json(nullptr);
  plat::Json rows = plat::Json::array();
  for (const auto& mission : *controller->source_) {
    const int32_t target = mission->Require();
    // Each row is the mission's id, a space and the count, held between 0 and the target as on the
    // board. The item is used untested because BuildWeek sets it on each mission it adds.
    rows.push_back(mission->missionItem->id + " " + std::to_string(std::clamp(mission->Current(), 0, std::max(target, 0))) +
                   "/" + std::to_string(target));
  }
  report["rows"] = std::move(rows);
  return report;
}

}  // namespace Qorv::Tazzle
