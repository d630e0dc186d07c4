/*
 * Derives the offset from total game time instead of adding steps, so frame rate does not matter:
 * speed 0.5 at 4 seconds gives 2.
 */
#include "framework/fx/uv_scroll.h"

#include "platform/time/time.h"

void UVscroll::Update() {
  plat::Renderer* renderer = rend.Get();
  if (!renderer || materialId < 0) return;
  const auto& materials = renderer->materials();
  if (static_cast<size_t>(materialId) >= materials.size() || !materials[static_cast<size_t>(materialId)]) return;
  const float t = plat::Time::time();
  materials[static_cast<size_t>(materialId)]->SetMainTextureOffset({t * scrollSpeedX, t * scrollSpeedY});
}
