#pragma once
// Named styles of one object (a level node's "normal" and "hard"): each
// plays the feedback action of its style.
#include <string>
#include <string_view>
#include <vector>

#include "framework/timer/feed_back_action.h"
#include "platform/scene/component.h"

namespace VeltoEngine::Timer {

struct VariantStyleInfo {
  std::string styleName;
  plat::Ref<Core::FeedBackAction> feedBackAction;
};

class VariantStyleObject final : public plat::Component {
 public:
  std::vector<VariantStyleInfo> datas;

  // Plays the first entry named `style`; nothing for an unlisted name or an
  // entry without an action.
  void ExecuteStyle(std::string_view style) const;
};

}  // namespace VeltoEngine::Timer
