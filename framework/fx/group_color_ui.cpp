/*
 * Recolours the graphics on each SetColor and on enable, skipping destroyed ones.
 */
#include "framework/fx/group_color_ui.h"

void GroupColorUI::SetColor(plat::Color value) {
  color = value;
  Apply();
}

const plat::Color& GroupColorUI::FirstColorOf(plat::Graphic& graphic) {
  for (const auto& entry : cacheColor)
    if (entry.key.Get() == &graphic) return entry.color;
  cacheColor.push_back({plat::Ref<plat::Graphic>(&graphic), graphic.color()});
  return cacheColor.back().color;
}

void GroupColorUI::Apply() {
  for (const auto& ref : graphics) {
    plat::Graphic* graphic = ref.Get();
    if (!graphic) continue;
    // Multiplying the cached colour keeps repeats from compounding: 0.8 under a group value of 0.5
    // gives 0.4 every time.
    graphic->SetColor(mul ? FirstColorOf(*graphic) * color : color);
  }
}
