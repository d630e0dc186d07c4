/*
 * Keeps the UI's hit targets and ray casters and answers which objects lie under a screen point.
 * Both kinds share one entry list and one id counter, so Remove serves either; a non-empty
 * raycaster tells them apart. RaycastAll gathers hits from a copy of the list, then sorts them.
 */
#include "platform/input/ui_hit_registry.h"

#include <algorithm>

#include "platform/world/world.h"

namespace plat {

UiHitRegistry& UiHitRegistry::Get() { return World::Current().System<UiHitRegistry>(); }

UiHitRegistry::Id UiHitRegistry::Add(UiHitTarget target) {
  const Id id = next_id_++;
  entries_.push_back({id, std::move(target), {}});
  return id;
}

UiHitRegistry::Id UiHitRegistry::AddRect(Ref<GameObject> owner, ScreenRect rect, int order) {
  // The rectangle is captured by value, so an element that moves has to be removed and added
  // again.
  return Add({owner, [rect](Vec2 p) { return rect.Contains(p); }, order});
}

UiHitRegistry::Id UiHitRegistry::AddRaycaster(UiRaycaster raycaster) {
  const Id id = next_id_++;
  entries_.push_back({id, {}, std::move(raycaster)});
  return id;
}

void UiHitRegistry::Remove(Id id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

std::vector<UiHit> UiHitRegistry::RaycastAll(Vec2 screen_point) const {
  // Newest registrations first, so a stable sort by order puts later ones on top.
  std::vector<UiHit> hits;
  std::vector<UiHit> found;
  // A snapshot: a ray caster or hit test may add or remove entries.
  const std::vector<Entry> entries = entries_;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->raycaster) {
      // The buffer is reused between ray casters; without this, earlier hits would be added again.
      found.clear();
      it->raycaster(screen_point, found);
      for (const UiHit& h : found)
        if (const GameObject* g = h.gameObject.Get(); g && g->activeInHierarchy()) hits.push_back(h);
      continue;
    }
    const UiHitTarget& t = it->target;
    const GameObject* owner = t.owner.Get();
    if (owner && owner->activeInHierarchy() && t.contains && t.contains(screen_point)) hits.push_back({t.owner, t.order});
  }
  // Orders 0, 5, 0 in registration order come out as the 5, then the later 0, then the earlier 0.
  std::stable_sort(hits.begin(), hits.end(), [](const UiHit& a, const UiHit& b) { return a.order > b.order; });
  return hits;
}

}  // namespace plat
