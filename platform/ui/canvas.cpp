/*
 * Finds canvases by walking up the object tree and fits root canvases to the screen. Inactive or
 * disabled canvases are skipped on the way, so whether a canvas counts as root can change with the
 * state of those above it.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/world/world.h"

namespace plat {

Canvas* Canvas::Of(const GameObject& object) {
  for (const GameObject* g = &object; g; g = g->ParentObject())
    if (auto* c = g->GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) return c;
  return nullptr;
}

Canvas* Canvas::ParentCanvas() const {
  // Starting at the parent keeps a canvas from finding itself, which would make rootCanvas loop
  // forever.
  const GameObject* parent = gameObject().ParentObject();
  return parent ? Of(*parent) : nullptr;
}

Canvas& Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* p = c->ParentCanvas()) c = p;
  return *c;
}

int Canvas::EffectiveSortingOrder() const {
  if (override_sorting_) return sorting_order_;
  const Canvas* parent = ParentCanvas();
  // The climb stops at the first override: a nested canvas set to 9 without one, under a root set
  // to 5, yields 5.
  return parent ? parent->EffectiveSortingOrder() : sorting_order_;
}

void Canvas::SetScaleFactor(float factor) {
  // Must stay positive, since FitToScreen divides by it. An active scaler on this object replaces
  // the value straight away.
  scale_factor_ = factor > 0 ? factor : 1.0f;
  FitToScreen();
}

void Canvas::FitToScreen() {
  if (!isRootCanvas()) return;
  const Vec2 screen = gameObject().world().System<UiSystem>().screenSize();
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
    scale_factor_ = scaler->ScaleFactorFor(screen);
  RectTransform& rt = RectTransform::Of(*this);
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({0, 0});
  rt.SetPivot({0.5f, 0.5f});
  // A 1920x1080 screen at factor 2 gives a 960x540 rect, scaled back up by 2 and centred on (960,
  // 540).
  rt.SetSizeDelta(screen / scale_factor_);
  transform().SetLocalScale({scale_factor_, scale_factor_, scale_factor_});
  transform().SetRotation(Quat::Identity());
  transform().SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
}

void Canvas::Awake() { RectTransform::Of(*this); }

void Canvas::OnEnable() {
  gameObject().world().System<UiSystem>().AddCanvas(*this);
  FitToScreen();
}

void Canvas::OnDisable() { gameObject().world().System<UiSystem>().RemoveCanvas(*this); }

}  // namespace plat
