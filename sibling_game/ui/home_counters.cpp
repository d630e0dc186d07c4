/*
 * Keeps on-screen counters in step with the shared player record. Enabling draws once and then
 * subscribes; each change calls the subclass's UpdateView, which leaves the label as it is when
 * there is no record.
 */
#include "sibling_game/ui/home_counters.h"

#include <string>

#include "framework/util/string_utils.h"
#include "meta/player_record/player_data_variable.h"
#include "platform/fx/feedback_player.h"
#include "platform/ui/text.h"
#include "services/analytics/shared_app_events.h"

namespace Qorv::Loftra {
namespace {

void Show(const plat::Ref<plat::Text>& label, const std::string& text) {
  if (plat::Text* t = label.Get()) t->SetText(text);
}

// The pointer reaches into the asset's value, so use it at once and don't store it; null means
// there is no record asset.
const PlayerData* Record() {
  const auto asset = PlayerDataVariable::Instance();
  return asset ? &asset->Value() : nullptr;
}

}  // namespace

void RecordCounter::OnEnable() {
  UpdateView();
  // The callback captures this, so OnDisable must cancel the subscription.
  if (const auto asset = PlayerDataVariable::Instance())
    changed_ = asset->AddListener([this](const PlayerData&) { UpdateView(); });
}

void RecordCounter::OnDisable() { changed_.Cancel(); }

void HeartDisplay::UpdateView() {
  const PlayerData* record = Record();
  if (!record) return;
  Show(moneyText, record->heartCount > 4 ? full.GetLocalizedString() : std::to_string(record->heartCount));
}

void MoneyDisplay::UpdateView() {
  // Record() serves only as a presence check here; the amount comes from Money().
  if (Record()) Show(moneyText, StringUtils::convertMoneyAndAddDot(PlayerDataVariable::Money()));
}

void MoneyDisplay::UpdateTrigger() {
  if (plat::FeedbackPlayer* player = triggerPlayer.Get()) player->PlayFeedbacks();
  UpdateView();
}

void MoneyDisplay::Press() { Services::SharedAppEvents::OpenShop("MoreCash"); }

void StarDisplay::UpdateView() {
  if (const PlayerData* record = Record()) Show(moneyText, std::to_string(record->countStar));
}

void StarDisplay::UpdateTrigger() {
  if (plat::FeedbackPlayer* player = triggerPlayer.Get()) player->PlayFeedbacks();
  UpdateView();
}

}  // namespace Qorv::Loftra
