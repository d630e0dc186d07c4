// A dragged pack looks for the cell beneath it every frame: each ray point
// casts down at the cells, an empty cell scores 2 and an occupied one 1, and
// an occupied cell is wobbled once and never chosen.
#include <array>
#include <utility>

#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"

namespace Qorv::Loftra {

void PackObject::Update() {
  SelectGrid = {};
  if (!IsDragging) return;
  // Cells in the order the rays met them, so ties go to the first.
  std::array<std::pair<GridComponent*, int32_t>, 8> scores{};
  size_t entered = 0;
  for (const auto& ref : pointRayCast) {
    const plat::GameObject* origin = ref.Get();
    if (!origin) continue;
    const auto hit = plat::Physics::Raycast(origin->transform().position(), plat::Vec3{0, -1, 0}, kRayLength, maskRayGrid);
    plat::GameObject* object = hit ? hit->gameObject() : nullptr;
    GridComponent* cell = object ? object->GetComponent<GridComponent>() : nullptr;
    if (!cell) continue;
    size_t at = 0;
    while (at < entered && scores[at].first != cell) ++at;
    if (at == entered) {
      if (entered == scores.size()) continue;
      scores[entered++] = {cell, 0};
    }
    if (cell->IsEmpty()) scores[at].second += 2;
    else if (cell->CurrentPack) scores[at].second += 1;
  }
  GridComponent* best = nullptr;
  int32_t bestScore = 0;
  for (size_t i = 0; i < entered; ++i)
    if (scores[i].second > bestScore) {
      best = scores[i].first;
      bestScore = scores[i].second;
    }
  if (best && best->CurrentPack) {
    if (lastSpring.Get() != best) {
      lastSpring = best;
      best->Spring();
    }
    return;
  }
  SelectGrid = best;
}

}  // namespace Qorv::Loftra
