/*
 * Finds the style by a search in list order with exact, case-sensitive comparison, so a later
 * entry of the same name is not reached.
 */
#include "framework/timer/variant_style_object.h"

#include <algorithm>

namespace VeltoEngine::Timer {

void VariantStyleObject::ExecuteStyle(std::string_view style) const {
  const auto it = std::find_if(datas.begin(), datas.end(), [&](const VariantStyleInfo& info) {
    return info.styleName == style;
  });
  if (it == datas.end()) return;
  if (const Core::FeedBackAction* action = it->feedBackAction.Get()) action->Play();
}

}  // namespace VeltoEngine::Timer
