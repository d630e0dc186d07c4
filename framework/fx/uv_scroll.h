#pragma once
// Scrolls the main texture of one of its renderer's own materials with game time.
#include <cstdint>

#include "platform/render/renderer.h"
#include "platform/scene/component.h"

class UVscroll final : public plat::Component {
 public:
  int32_t materialId = 0;  // index into the renderer's materials
  float scrollSpeedX = 0.5f;
  float scrollSpeedY = 0.5f;
  plat::Ref<plat::Renderer> rend;

 protected:
  void Update() override;
};
