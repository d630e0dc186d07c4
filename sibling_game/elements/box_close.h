#pragma once
// A closing box that carries a cleared pack's items off the board, and the
// number text of strikes and combos.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/fx/feedback_player.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace Qorv::Loftra {

class BoxClose final : public plat::Component {
 public:
  std::vector<plat::Ref<plat::GameObject>> slots;  // the anchors the board fills with items
  plat::Ref<plat::FeedbackPlayer> flyplayer;

  void StartFly() {
    if (plat::FeedbackPlayer* player = flyplayer.Get()) player->PlayFeedbacks();
  }
};

class StrikeText final : public plat::Component {
 public:
  plat::Ref<plat::Text> textStrike;

  void SetStrike(int32_t strike) {
    if (plat::Text* label = textStrike.Get()) label->SetText(std::to_string(strike));
  }
};

}  // namespace Qorv::Loftra
