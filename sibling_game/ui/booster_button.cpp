/*
 * Draws one booster button from the player's record, the current level and the booster's config
 * row, and settles the cost of a use. A press and a use are separate steps: Execute only invokes
 * OnExecute, and OnBusEvent takes the stock or coins once a UseBoosterEvent arrives. Both end in
 * UpdateView, which also runs when the button is enabled and when the record changes. Awake has to
 * come before the rest, because the other methods use playerData and currentLevel without checking
 * them.
 */
#include "sibling_game/ui/booster_button.h"

#include <algorithm>

#include "platform/assets/asset_database.h"
#include "platform/fx/feedback_player.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "services/analytics/tray_event_tracker.h"
#include "sibling_game/scene/sample_scene.h"

namespace Qorv::Loftra {
namespace {

void SetActive(const plat::Ref<plat::GameObject>& object, bool active) {
  if (plat::GameObject* o = object.Get()) o->SetActive(active);
}

// Looks at the object's own flag only, so a layer under a hidden parent can still count as shown.
bool Shown(const plat::Ref<plat::GameObject>& object) {
  const plat::GameObject* o = object.Get();
  return o && o->activeSelf();
}

plat::Json TextOf(const plat::Ref<plat::Text>& label) {
  const plat::Text* text = label.Get();
  return text ? plat::Json(text->text()) : plat::Json(nullptr);
}

}  // namespace

// Fills only what the scene left empty, so variables assigned beforehand are kept.
void BoosterButton::Awake() {
  if (!playerData) playerData = plat::AssetDatabase::GetOrCreate<PlayerDataVariable>(kPlayerDataAsset);
  if (!currentLevel) currentLevel = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayCurrentLevelAsset);
}

// Draws once at the start, as the listener covers only later changes. Nothing listens to
// currentLevel, so a change of level alone does not redraw the button.
void BoosterButton::OnEnable() {
  UpdateView();
  recordChanged_ = playerData->AddListener([this](const PlayerData&) { UpdateView(); });
  use_ = plat::EventBus::Listen<UseBoosterEvent>(*this);
}

// The record listener captures this, so it must not outlive the enabled component.
void BoosterButton::OnDisable() {
  use_.Cancel();
  recordChanged_.Cancel();
}

// The arrow shows in one level visit at most.
void BoosterButton::OnDestroy() { plat::Preferences::SetInt(Preference(), 1); }

// Takes the first row for this booster. Null means no config or no row, which callers treat as
// locked and without a price.
const BoosterConfig* BoosterButton::Row() const {
  const auto config = GameConfig::Instance();
  if (!config) return nullptr;
  for (const BoosterConfig& row : config->boosterConfig)
    if (row.type == boosterType) return &row;
  return nullptr;
}

// A booster that the record has no entry for counts as 0 in stock.
int32_t BoosterButton::Stock() const {
  const ItemBoosterQuantity* stock = playerData->Value().FindBooster(static_cast<int32_t>(boosterType));
  return stock ? stock->count : 0;
}

// The unlock level is tested first, so neither stock nor coins open a booster early. With no stock
// and a price of 100, 100 coins are enough and 99 are not.
bool BoosterButton::CanBeHad() const {
  const BoosterConfig* row = Row();
  if (!row || currentLevel->Value() < row->levelUnlock) return false;
  return Stock() > 0 || playerData->Value().money >= row->prrice;
}

void BoosterButton::UpdateView() {
  const int32_t count = Stock();
  const BoosterConfig* row = Row();
  const int32_t level = currentLevel->Value();
  SetActive(layerExistItem, count > 0);
  SetActive(layerBuyItem, count <= 0);
  if (plat::Text* text = priceBooster.Get()) text->SetText(row ? std::to_string(row->prrice) : "");
  if (plat::Text* text = quantity.Get()) text->SetText(std::to_string(count));
  if (plat::Text* text = unlockLevelText.Get()) text->SetText(row ? "LEVEL " + std::to_string(row->levelUnlock) : "");
  // The unlock level itself is open: with levelUnlock 5, level 4 is locked and level 5 is not.
  const bool locked = !row || level < row->levelUnlock;
  SetActive(lockLayer, locked);
  SetActive(baseLayer, !locked);
  // Needs the exact unlock level, exactly one in stock and an unset preference; a second booster
  // in stock or a later level hides the arrow.
  SetActive(tutorialArrow,
            row && level == row->levelUnlock && count == 1 && plat::Preferences::GetInt(Preference(), 0) == 0);
  const bool interactable = CanBeHad();
  for (const plat::Ref<plat::Button>& ref : {btnMain, btnBuy})
    if (plat::Button* button = ref.Get()) button->SetInteractable(interactable);
}

// The arrow is retired by the press itself, even if the booster turns out not to be available. The
// check is made again here because the record may have changed since the button was last drawn.
void BoosterButton::Execute() {
  plat::Preferences::SetInt(Preference(), 1);
  SetActive(tutorialArrow, false);
  // A booster armed on coins that are no longer there would be charged below 0.
  if (CanBeHad()) OnExecute.Invoke();
  UpdateView();
}

void BoosterButton::OnBusEvent(const UseBoosterEvent& event) {
  // The event reaches the buttons of other boosters too, so each reacts only to its own type.
  if (event.boosterType != boosterType) return;
  const std::string name = Preference();
  AppEventTracker::UseBooster(name);
  // Points into the record itself, so the decrement below changes the stored count.
  ItemBoosterQuantity* stock = playerData->MutableValue().FindBooster(static_cast<int32_t>(boosterType));
  if (!stock || stock->count <= 0) {
    if (plat::FeedbackPlayer* player = buyPlayer.Get()) player->PlayFeedbacks();
    const BoosterConfig* row = Row();
    // Without a config row the price is 0 and nothing is charged.
    const int32_t price = row ? row->prrice : 0;
    const int32_t money = playerData->Value().money;
    if (money < price)
      plat::Log::Warning("BoosterButton: " + name + " costs " + std::to_string(price) + " but " +
                         std::to_string(money) + " coins are left; the charge stops at 0");
    // The charge stays between 0 and the coins held: at a price of 50, 80 coins pay 50 and 30
    // coins pay 30. The upper bound is raised to at least 0 because std::clamp needs its bounds in
    // order.
    const int32_t charge = std::clamp(money, 0, std::max(price, 0));
    PlayerDataVariable::AddMoney(-charge);
    AppEventTracker::Currency(-charge, "BuyBooster", "cash");
    AppEventTracker::BuyBooster(name, 1);
  } else {
    --stock->count;
  }
  UpdateView();
}

// Reads the widgets rather than the record, so it tells what the button displays; a missing label
// gives null.
plat::Json BoosterButton::Report() const {
  plat::Json report = plat::Json::object();
  report["stock"] = TextOf(quantity);
  report["price"] = TextOf(priceBooster);
  report["unlockText"] = TextOf(unlockLevelText);
  report["layers"] = {{"base", Shown(baseLayer)},
                      {"stock", Shown(layerExistItem)},
                      {"buy", Shown(layerBuyItem)},
                      {"lock", Shown(lockLayer)}};
  const plat::Button* main = btnMain.Get();
  report["interactable"] = main && main->interactable();
  report["arrow"] = Shown(tutorialArrow);
  return report;
}

// Gives an empty object when no world is running. Two buttons of the same type share a key, so the
// later one replaces the earlier.
plat::Json BoosterButtonsReport() {
  plat::Json report = plat::Json::object();
  plat::World* world = plat::World::TryCurrent();
  if (!world) return report;
  for (const BoosterButton* button : world->FindObjectsOfType<BoosterButton>())
    report[std::string(BoosterItemName(button->boosterType))] = button->Report();
  return report;
}

}  // namespace Qorv::Loftra
