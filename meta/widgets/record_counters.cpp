/*
 * Keeps a text in step with the player record. The base class handles subscribing and redrawing,
 * and the derived counters supply the string through Shown.
 */
#include "meta/widgets/record_counters.h"

#include <string>

#include "framework/util/string_utils.h"
#include "meta/player_record/player_data_variable.h"
#include "platform/fx/feedback_player.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {

void RecordCounter::OnEnable() {
  UpdateView();
  // With no record there is nothing to listen to, and the counter stays at the 0 that Shown falls
  // back to. The listener captures a bare `this`, so OnDisable has to cancel it.
  if (const auto record = Loftra::PlayerDataVariable::Instance())
    record_changed_ = record->AddListener([this](const Loftra::PlayerData&) { UpdateView(); });
}

void RecordCounter::UpdateView() {
  if (plat::Text* text = moneyText.Get()) text->SetText(Shown());
}

void RecordCounter::UpdateTrigger() {
  if (plat::FeedbackPlayer* player = triggerPlayer.Get()) player->PlayFeedbacks();
  UpdateView();
}

std::string MoneyDisplay::Shown() const {
  const auto record = Loftra::PlayerDataVariable::Instance();
  return StringUtils::convertMoneyAndAddDot(record ? record->Value().money : 0);
}

std::string StarDisplay::Shown() const {
  const auto record = Loftra::PlayerDataVariable::Instance();
  return std::to_string(record ? record->Value().countStar : 0);
}

}  // namespace Qorv::Tazzle
