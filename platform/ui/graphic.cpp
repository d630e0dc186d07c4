/*
 * Registers the graphic with the UiSystem while it is enabled and works out its drawn colour on
 * request, so changes to groups above show up at the next DrawColor call.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/world/world.h"

namespace plat {

RectTransform& Graphic::rectTransform() { return RectTransform::Of(*this); }

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

Color Graphic::DrawColor() const {
  // Works on a copy: alpha 0.5 under a 0.5 group draws at 0.25, while color_ keeps 0.5.
  Color c = color_;
  c.a *= CanvasGroup::CombinedAlpha(gameObject());
  return c;
}

void Graphic::Awake() { RectTransform::Of(*this); }
void Graphic::OnEnable() { gameObject().world().System<UiSystem>().AddGraphic(*this); }
void Graphic::OnDisable() { gameObject().world().System<UiSystem>().RemoveGraphic(*this); }

}  // namespace plat
