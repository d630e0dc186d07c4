/*
 * Builds a display-only progress bar from two images, the fill being a child of the track, and
 * hands back the slider that sizes the fill.
 */
#include "meta/missions/slider_build.h"

#include <utility>

#include "framework/ui/ui_build.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace Qorv::Tazzle {

plat::Slider& AddSlider(plat::GameObject& parent, std::string name, plat::Vec2 anchored, plat::Vec2 size) {
  plat::Image& track = VeltoEngine::UI::AddImage(parent, std::move(name), anchored, size, {0.1f, 0.1f, 0.12f, 1});
  plat::GameObject& fill = VeltoEngine::UI::AddStretchedRect(track.gameObject(), "Fill");
  fill.AddComponent<plat::Image>()->SetColor({0.35f, 0.8f, 0.35f, 1});
  auto* slider = track.gameObject().AddComponent<plat::Slider>();
  slider->SetInteractable(false);
  // The slider sizes this rect, so the fill is made first; the starting 0 is then set without a
  // change event.
  slider->SetFillRect(fill.GetComponent<plat::RectTransform>());
  slider->SetValueWithoutNotify(0);
  return *slider;
}

}  // namespace Qorv::Tazzle
