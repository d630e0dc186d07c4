/*
 * Applies a marker state to whichever widgets are assigned, checking the range first because the
 * state also indexes colorIndex.
 */
#include "sibling_game/ui/stage_ui.h"

#include <string>

#include "platform/fx/feedback_player.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Qorv::Loftra {

void StageUI::Set(int32_t state) {
  if (state < 0 || state >= kStates) {
    plat::Log::Warning("StageUI: no marker state " + std::to_string(state));
    return;
  }
  // Stored before the widgets are touched, so State() is right even with none assigned; 2 swaps
  // the number for the mark.
  state_ = state;
  if (plat::Image* picture = image.Get()) picture->SetColor(colorIndex[static_cast<size_t>(state)]);
  if (plat::GameObject* mark = check.Get()) mark->SetActive(state == 2);
  if (plat::Text* number = text.Get()) number->gameObject().SetActive(state != 2);
}

void StageUI::ReachTarget() {
  if (plat::FeedbackPlayer* player = onReachTarget.Get()) player->PlayFeedbacks();
}

}  // namespace Qorv::Loftra
