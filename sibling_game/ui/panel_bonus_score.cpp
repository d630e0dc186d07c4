/*
 * Draws one reward whenever the panel is enabled and pays it into the player record. Show picks
 * coins or a booster, GrantBooster adds a booster to the stock, and last_ keeps the draw for
 * Report. The score is set to 0 and the record raised after the reward is in, so that Raise covers
 * both changes.
 */
#include "sibling_game/ui/panel_bonus_score.h"

#include <string>

#include "meta/player_record/player_data_variable.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/random/random.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "services/analytics/tray_event_tracker.h"
#include "sibling_game/level_data/game_config.h"

namespace Qorv::Loftra {

void PanelBonusScore::Show() {
  const auto asset = PlayerDataVariable::Instance();
  if (!asset) {
    plat::Log::Warning("PanelBonusScore: no player record to reward");
    return;
  }
  // The upper bound is left out: r is 0 for coins or 1 for a booster, so one layer goes on and the
  // other off. The coin draw adds 1 to kMaxCoins for the same reason, or 50 could not come up.
  const int32_t r = plat::Random::Range(0, 2);
  if (plat::GameObject* coin = layerCoin.Get()) coin->SetActive(r == 0);
  if (plat::GameObject* item = layerItem.Get()) item->SetActive(r == 1);
  if (r == 1) {
    GrantBooster(plat::Random::Range(0, 4));
  } else {
    const int32_t c = plat::Random::Range(kMinCoins, kMaxCoins + 1);
    last_ = {"coins", c};
    if (plat::Text* label = textCoin.Get()) label->SetText("+" + std::to_string(c));
    PlayerDataVariable::AddMoney(c);
    AppEventTracker::Currency(c, "GameBonus", "cash");
  }
  asset->MutableValue().score = 0;
  asset->Raise();
}

void PanelBonusScore::GrantBooster(int32_t booster) {
  last_ = {"booster", booster};
  // A booster without an icon is still granted; only the picture stays as it was.
  if (booster >= 0 && static_cast<size_t>(booster) < icons.size()) {
    if (plat::Image* icon = iconItem.Get()) icon->SetSprite(icons[static_cast<size_t>(booster)]);
  } else {
    plat::Log::Warning("PanelBonusScore: no icon for booster " + std::to_string(booster) + "; the icon is kept");
  }
  PlayerData& record = PlayerDataVariable::Instance()->MutableValue();
  if (ItemBoosterQuantity* stock = record.FindBooster(booster)) {
    // The sum is taken as a double and cast back with saturation, so a stock of 2147483647 stays
    // there instead of overflowing.
    stock->count = plat::Mathf::SaturatingCast<int32_t>(static_cast<double>(stock->count) + 1);
    return;
  }
  plat::Log::Info("PanelBonusScore: no stock entry for booster " + std::to_string(booster) + "; one is added");
  record.Boosters.push_back({booster, 1});
}

plat::Json PanelBonusScore::Report() {
  plat::World* world = plat::World::TryCurrent();
  const auto* panel = world ? world->FindObjectOfType<PanelBonusScore>(true) : nullptr;
  if (!panel) return nullptr;
  plat::Json report = plat::Json::object();
  // An empty kind means nothing has been drawn yet: it is reported as null, with value 0.
  report["kind"] = panel->last_.kind.empty() ? plat::Json(nullptr) : plat::Json(panel->last_.kind);
  report["value"] = panel->last_.value;
  if (panel->last_.kind == "booster")
    report["booster"] = std::string(BoosterItemName(static_cast<BoosterItem>(panel->last_.value)));
  report["shown"] = panel->gameObject().activeInHierarchy();
  return report;
}

}  // namespace Qorv::Loftra
