/*
 * Fills the two booster popups and carries out what their buttons do. SetBoosterType picks the
 * booster and draws its configuration row. BuyCoin and WatchADS then compete for one flag,
 * purchased_, which OnEnable clears, and both finish in UseBought, which raises the use event and
 * closes the popup. ClaimBooster shares the drawing but puts its booster into the player's stock
 * instead of using it.
 */
#include "meta/boosters/buy_booster.h"

#include <string>

#include "board/level_data/game_config.h"
#include "board/level_manager.h"
#include "meta/boosters/booster_preferences.h"
#include "meta/end_panels/not_enough_cash.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/player_record/shell_events.h"
#include "platform/events/event_bus.h"
#include "platform/log/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "services/ads/ads_manager_api.h"
#include "services/analytics/app_event_tracker.h"

namespace Qorv::Tazzle {
namespace {

// An empty banner name gives a null sprite, and ShowRow passes that null on to the images.
plat::SpriteRef Banner(const BoosterConfig& row) {
  if (row.banner.empty()) return nullptr;
  auto sprite = std::make_shared<plat::Sprite>();
  sprite->name = row.banner;
  sprite->size = {200, 120};
  return sprite;
}

// A type without a row logs a warning and leaves the widgets as they were. Each widget is
// optional: ClaimBooster passes no title.
void ShowRow(BoosterType type, const std::vector<plat::Ref<plat::Image>>& banners, plat::Text* title, plat::Text* des) {
  const BoosterConfig* row = GameConfig::LoadedBooster(type);
  if (!row) {
    plat::Log::Warning("BuyBooster: booster " + std::string(BoosterTypeName(type)) + " has no configuration row");
    return;
  }
  const plat::SpriteRef banner = Banner(*row);
  for (const auto& image : banners)
    if (image) image->SetSprite(banner);
  if (title) title->SetText(row->nameBooster.GetLocalizedString());
  if (des) des->SetText(row->des.GetLocalizedString());
}

}  // namespace

void BuyBooster::SetBoosterType(BoosterType type) {
  _boosterType = type;
  ShowRow(type, banners, title.Get(), des.Get());
}

void BuyBooster::OnEnable() {
  UIElement::OnEnable();
  purchased_ = false;
  // This sets the look alone, once per opening; BuyCoin tests the balance again. Both draw the
  // line at the same place: 100 coins are enough, 99 are not.
  if (plat::Image* coin = btnReviveCash.Get())
    coin->SetSprite(Loftra::PlayerDataVariable::Money() > kPrice - 1 ? enableBtn : disableBtn);
}

// Besides answering, this pops the notice when cups move, so callers just return on true. Without
// a board nothing counts as moving.
bool BuyBooster::CupsMoving() {
  const LevelManager* board = LevelManager::InstanceRaw();
  if (!board || board->IsMoving == 0) return false;
  if (NotEnoughCash* notice = coffeeInQueue.Get()) notice->TriggerPop();
  return true;
}

// Being short of coins leaves purchased_ false, so the player can try again in the same opening
// after getting more.
void BuyBooster::BuyCoin(int index) {
  if (purchased_ || CupsMoving()) return;
  if (Loftra::PlayerDataVariable::Money() < kPrice) {
    plat::EventBus::Raise(ShowShopEvent{});
    if (NotEnoughCash* notice = notEnoughCash.Get()) notice->TriggerPop();
    return;
  }
  purchased_ = true;
  const auto asset = Loftra::PlayerDataVariable::Instance();
  if (!asset) return;
  Loftra::PlayerData& record = asset->MutableValue();
  const auto id = static_cast<int32_t>(_boosterType);
  Loftra::ItemBoosterQuantity* stock = record.FindBooster(id);
  // The pointer comes from emplace_back because growing the vector may move its elements.
  if (!stock) stock = &record.Boosters.emplace_back(Loftra::ItemBoosterQuantity{id, 0});
  stock->count = 0;
  Loftra::PlayerDataVariable::SetMoney(Loftra::PlayerDataVariable::Money() - kPrice);  // saved at once
  asset->Raise();
  UseBought();
  AppEventTracker::Currency(-kPrice, "booster" + std::to_string(index), "cash");
  AppEventTracker::BuyBooster("booster", 1, true);
}

// purchased_ is set when the reward arrives, not when the ad is requested, so an ad that gives no
// reward leaves both ways to buy open. The completion tests it again because a coin purchase may
// have come first, and it reaches the popup through a Ref that may by then be empty.
void BuyBooster::WatchADS() {
  if (purchased_ || CupsMoving()) return;
  const plat::Ref<BuyBooster> self(this);
  // The completion may run before the request returns.
  ADSManagerAPI::ShowRewardADS(
      [self] {
        BuyBooster* popup = self.Get();
        if (!popup || popup->purchased_) return;
        popup->purchased_ = true;
        popup->UseBought();
        AppEventTracker::BuyBooster("booster", 1, false);
      },
      AdPlacement::BuyBooster);
}

void BuyBooster::UseBought() {
  plat::EventBus::Raise(UseBoosterEvent{.boosterType = _boosterType});
  Close();
}

plat::Json BuyBooster::Report() {
  const auto* popup = plat::World::Current().FindObjectOfType<BuyBooster>(true);
  if (!popup) return nullptr;
  plat::Json report = plat::Json::object();
  report["shown"] = popup->IsActive();
  report["booster"] = std::string(BoosterTypeName(popup->_boosterType));
  const plat::Text* text = popup->title.Get();
  report["title"] = text ? plat::Json(text->text()) : plat::Json(nullptr);
  const plat::Image* coin = popup->btnReviveCash.Get();
  // Sprites are compared by pointer; a button without a sprite reads as "disabled", even if
  // enableBtn is empty too.
  report["coinLook"] = coin && coin->sprite() && coin->sprite() == popup->enableBtn ? "enabled" : "disabled";
  report["purchased"] = popup->purchased_;
  return report;
}

void ClaimBooster::SetBoosterType(BoosterType type) {
  _boosterType = type;
  ShowRow(type, banners, nullptr, des.Get());
}

// The stock is set to 1, not raised by 1, so repeated claims do not add up.
void ClaimBooster::Claim() {
  plat::Preferences::SetInt(ClaimPreference(_boosterType), 1);
  if (const auto asset = Loftra::PlayerDataVariable::Instance()) {
    const auto id = static_cast<int32_t>(_boosterType);
    Loftra::ItemBoosterQuantity* stock = asset->MutableValue().FindBooster(id);
    if (!stock) stock = &asset->MutableValue().Boosters.emplace_back(Loftra::ItemBoosterQuantity{id, 0});
    stock->count = 1;
    asset->Raise();
  }
  Close();
}

}  // namespace Qorv::Tazzle
