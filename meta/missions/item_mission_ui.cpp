/*
 * Builds the row template of the mission board and fills a row from a mission. The template's
 * builder stores the widgets it makes in the component's Refs, and setData later writes the
 * mission's icon, text, ratio and count through them.
 */
#include "meta/missions/item_mission_ui.h"

#include <algorithm>
#include <string>

#include "framework/ui/ui_build.h"
#include "framework/util/format_error.h"
#include "framework/util/string_utils.h"
#include "meta/missions/mission_item.h"
#include "meta/missions/mission_records.h"
#include "meta/missions/slider_build.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Qorv::Tazzle {
namespace {

// Puts the target into the item's description; a mission without an item gets an empty text.
std::string Description(const BaseMission& mission) {
  if (!mission.missionItem) return {};
  const std::string format = mission.missionItem->description.Value();
  try {
    return StringUtils::FormartString(format, {int64_t{mission.Require()}});
  } catch (const FormatError&) {
    return format;  // a translation that does not format shows as written
  }
}

}  // namespace

// Each widget is tested on its own, so a row that lacks some of them still fills the rest. A null
// mission stops after the base call and leaves the widgets as they were.
void ItemMissionUI::setData(DataRef mission) {
  BaseItem::setData(mission);
  if (!mission) return;
  const float ratio = mission->missionData ? mission->missionData->progress : 0.0f;
  if (plat::Image* image = icon.Get()) image->SetSprite(mission->missionItem ? mission->missionItem->iconMission : nullptr);
  if (plat::Text* text = des.Get()) text->SetText(Description(*mission));
  // The setters without notify keep a redraw from looking like user input to the widgets'
  // listeners.
  if (plat::Toggle* check = checkComplete.Get()) check->SetIsOnWithoutNotify(ratio >= 1);
  if (plat::Slider* slider = progress.Get()) slider->SetValueWithoutNotify(ratio);
  if (plat::Text* text = textProgress.Get()) {
    const int32_t target = mission->Require();
    // Counts may run past the target, so 12 of 10 shows as "10/10". The inner max keeps the upper
    // bound from falling below 0, which std::clamp requires.
    const int32_t shown = std::clamp(mission->Current(), 0, std::max(target, 0));
    text->SetText(std::to_string(shown) + "/" + std::to_string(target));
  }
}

plat::TemplateRef ItemMissionUI::RowTemplate() {
  // Made once on the first call and shared by later ones; the lambda holds no state, so it can
  // build many rows.
  static const plat::TemplateRef row = std::make_shared<plat::Template>("ItemMission", [](plat::GameObject& root) {
    root.AddComponent<plat::RectTransform>()->SetSizeDelta({460, 74});
    root.AddComponent<plat::Image>()->SetColor({1, 1, 1, 0.08f});
    auto* item = root.AddComponent<ItemMissionUI>();
    item->icon = &VeltoEngine::UI::AddImage(root, "Icon", {-195, 0}, {56, 56}, plat::Color::White());
    item->des = &VeltoEngine::UI::AddLabel(root, "Description", {-20, 16}, {300, 32}, "", 22);
    item->progress = &AddSlider(root, "Progress", {-45, -18}, {250, 14});
    item->textProgress = &VeltoEngine::UI::AddLabel(root, "TextProgress", {135, -18}, {100, 28}, "", 20);
    plat::Toggle& check = VeltoEngine::UI::AddToggle(root, "CheckComplete", {200, 0}, "");
    // The check only displays the done state, so the player must not be able to switch it.
    check.SetInteractable(false);
    item->checkComplete = &check;
  });
  return row;
}

}  // namespace Qorv::Tazzle
