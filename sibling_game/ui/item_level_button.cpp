/*
 * Draws one map node by comparing its level with the current one, switching layers, connector,
 * hard marks and numbers without raising the widgets' change callbacks.
 */
#include "sibling_game/ui/item_level_button.h"

#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "sibling_game/level_data/level_container.h"

namespace Qorv::Loftra {
namespace {

void ShowLayer(const plat::Ref<VeltoEngine::UI::UIElement>& layer, bool shown) {
  if (VeltoEngine::UI::UIElement* element = layer.Get()) element->ShowBool(shown, true);
}

}  // namespace

void ItemLevelButton::SetLevel(int32_t level) {
  if (level < 1) return;
  level_ = level;
  const int32_t c = currentLevel ? currentLevel->Value() : 1;
  // Must come before the connector check below, which reads whether this layer is active.
  ShowLayer(layerButton, level == c);
  plat::Slider* fill = fillProgress.Get();
  const VeltoEngine::UI::UIElement* button = layerButton.Get();
  // Level 1 has no node before it, so its connector is hidden.
  if (fill && button && button->gameObject().activeSelf())
    if (plat::Transform* connector = fill->transform().parent()) connector->gameObject().SetActive(level > 1);
  // With current level 5, nodes up to 5 are filled and node 6 is empty.
  if (fill) fill->SetValueWithoutNotify(c < level ? 0.0f : 1.0f);
  // A level past the table plays the table's entry of it, hard or not.
  const auto table = LevelContainer::Instance();
  const LevelData* data = table ? table->LevelFor(level) : nullptr;
  const bool hard = data && data->isHardLevel;
  // At most one of the two hard marks is on, chosen by whether the node is the current one.
  if (plat::Toggle* t = hardNormal.Get()) t->SetIsOnWithoutNotify(level != c && hard);
  if (plat::Toggle* t = hardCurrent.Get()) t->SetIsOnWithoutNotify(level == c && hard);
  ShowLayer(layerLevelCompleted, level < c);
  ShowLayer(layerNotReach, c < level);
  for (const auto& ref : textLevel)
    if (plat::Text* text = ref.Get()) text->SetText(std::to_string(level));
}

}  // namespace Qorv::Loftra
