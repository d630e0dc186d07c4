/*
 * Drives one booster's button: its look, its stock and its press. Execute takes a unit from the
 * player record and raises UseBoosterEvent, or raises BuyBoosterEvent when there is none. The use
 * comes back through OnBusEvent, where the button of that type fires OnExecute. UpdateView redraws
 * everything from the record, the configuration row and the current level; it runs on enabling, on
 * a record change and after a press. Awake must come first, as the other methods use playerData
 * and currentLevel unchecked.
 */
#include "meta/hud/booster_button.h"

#include <string>

#include "board/level_data/game_config.h"
#include "board/level_scene/mugvale_scene.h"
#include "meta/boosters/booster_preferences.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/analytics/app_event_tracker.h"

namespace Qorv::Tazzle {
namespace {

void SetActive(const plat::Ref<plat::GameObject>& object, bool active) {
  if (plat::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void BoosterButton::Awake() {
  if (!playerData) playerData = plat::AssetDatabase::GetOrCreate<Loftra::PlayerDataVariable>(Loftra::kPlayerDataAsset);
  if (!currentLevel) currentLevel = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset);
}

void BoosterButton::OnEnable() {
  use_ = plat::EventBus::Listen<UseBoosterEvent>(*this);
  // The listener captures this, so OnDisable has to cancel it before the button goes away.
  record_changed_ = playerData->AddListener([this](const Loftra::PlayerData&) { UpdateView(); });
  UpdateView();
}

void BoosterButton::OnDisable() {
  use_.Cancel();
  record_changed_.Cancel();
}

// The arrow shows in one level visit at most.
void BoosterButton::OnDestroy() { plat::Preferences::SetInt(BoosterPreference(boosterType), 1); }

void BoosterButton::Execute() {
  // Marked as used even if the press only leads to buying, so the arrow does not come back when
  // UpdateView runs below.
  plat::Preferences::SetInt(BoosterPreference(boosterType), 1);
  Loftra::ItemBoosterQuantity* stock = playerData->MutableValue().FindBooster(static_cast<int32_t>(boosterType));
  if (!stock || stock->count <= 0) {
    plat::EventBus::Raise(BuyBoosterEvent{.boosterType = boosterType});
  } else {
    // The pointer leads into the record itself, so this changes the stock in place. It happens
    // before the event is raised, so a listener sees the reduced count.
    --stock->count;
    SetActive(tutorialArrow, false);
    plat::EventBus::Raise(UseBoosterEvent{.boosterType = boosterType});
  }
  UpdateView();
}

void BoosterButton::UpdateView() {
  const Loftra::ItemBoosterQuantity* stock = playerData->Value().FindBooster(static_cast<int32_t>(boosterType));
  // A booster without an entry in the record counts as zero, which shows the buy layer.
  const int32_t count = stock ? stock->count : 0;
  SetActive(layerExistItem, count > 0);
  SetActive(layerBuyItem, count <= 0);
  if (plat::Text* text = quantity.Get()) text->SetText(std::to_string(count));

  const BoosterConfig* row = GameConfig::LoadedBooster(boosterType);
  // The view is redrawn often, so the flag keeps the missing row to one warning per button.
  if (!row && !warned_) {
    plat::Log::Warning("BoosterButton: booster " + std::string(BoosterTypeName(boosterType)) +
                       " has no configuration row; its button stays locked");
    warned_ = true;
  }
  const int32_t level = currentLevel->Value();
  // The unlock level itself is open: with levelUnlock 5, level 4 is locked and level 5 is not.
  const bool locked = !row || level < row->levelUnlock;
  if (plat::Text* text = unlockLevelText.Get()) text->SetText(row ? "LEVEL " + std::to_string(row->levelUnlock) : "");
  SetActive(lockLayer, locked);
  SetActive(baseLayer, !locked);
  if (plat::Button* button = btnMain.Get()) button->SetInteractable(!locked);
  // The arrow points at a first unit only: the level must be exactly the unlock level, the stock
  // exactly 1 and the preference still 0.
  SetActive(tutorialArrow, row && level == row->levelUnlock && count == 1 &&
                               plat::Preferences::GetInt(BoosterPreference(boosterType), 0) == 0);
}

void BoosterButton::OnBusEvent(const UseBoosterEvent& event) {
  // The bus delivers the event to listening buttons of other types too; without this test they
  // would run their own effects.
  if (event.boosterType != boosterType) return;
  OnExecute.Invoke();
  AppEventTracker::UseBooster(BoosterTypeName(boosterType), false);
}

plat::Json BoosterButton::Report() const {
  plat::Json report = plat::Json::object();
  const plat::Text* text = quantity.Get();
  report["stock"] = text ? plat::Json(text->text()) : plat::Json(nullptr);
  const plat::GameObject* lock = lockLayer.Get();
  report["locked"] = lock && lock->activeSelf();
  const plat::GameObject* arrow = tutorialArrow.Get();
  report["arrow"] = arrow && arrow->activeSelf();
  const plat::GameObject* exist = layerExistItem.Get();
  report["look"] = exist && exist->activeSelf() ? "stock" : "buy";
  const plat::Text* unlock = unlockLevelText.Get();
  report["unlockText"] = unlock ? plat::Json(unlock->text()) : plat::Json(nullptr);
  return report;
}

}  // namespace Qorv::Tazzle
