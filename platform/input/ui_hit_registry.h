#pragma once
// Where the UI sits on the screen, as far as input is concerned. The UI
// module fills it: a hit target per element that takes pointer input (a
// screen rectangle, or its own test for other shapes), or a ray caster that
// reports every element under a point at once (a canvas doing its own hit
// tests). Each returns an id to remove it by when the element goes away.
// Input asks whether the pointer is over any of it, and what.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"
#include "platform/world/frame_system.h"

namespace plat {

// Screen pixels, bottom-left origin; edges included.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

struct UiHit {
  Ref<GameObject> gameObject;
  int order = 0;  // higher draws on top
};

// One element. Never hit once its owner is destroyed or inactive.
struct UiHitTarget {
  Ref<GameObject> owner;
  std::function<bool(Vec2)> contains;
  int order = 0;
};

// Appends the elements under a screen point, topmost first.
using UiRaycaster = std::function<void(Vec2 screen_point, std::vector<UiHit>& hits)>;

class UiHitRegistry final : public FrameSystem {
 public:
  using Id = uint32_t;

  // The current World's registry, made on first use.
  static UiHitRegistry& Get();

  Id Add(UiHitTarget target);
  Id AddRect(Ref<GameObject> owner, ScreenRect rect, int order = 0);
  Id AddRaycaster(UiRaycaster raycaster);
  // Unknown ids are ignored.
  void Remove(Id id);

  // Everything under the point, topmost first: higher order first; within
  // one order, a ray caster's own order, and later registrations over earlier.
  std::vector<UiHit> RaycastAll(Vec2 screen_point) const;
  bool IsOverUi(Vec2 screen_point) const { return !RaycastAll(screen_point).empty(); }

  // Where a scripted tap on an object aims when the UI lays it out (the
  // centre of its screen rectangle); nothing for objects outside the UI.
  using AimResolver = std::function<std::optional<Vec2>(const GameObject&)>;
  void SetAimResolver(AimResolver resolver) { aim_resolver_ = std::move(resolver); }
  std::optional<Vec2> AimPoint(const GameObject& object) const {
    return aim_resolver_ ? aim_resolver_(object) : std::nullopt;
  }

 private:
  struct Entry {
    Id id;
    UiHitTarget target;      // when raycaster is empty
    UiRaycaster raycaster;
  };

  std::vector<Entry> entries_;
  Id next_id_ = 1;
  AimResolver aim_resolver_;
};

}  // namespace plat
