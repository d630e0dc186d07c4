#pragma once
// Highlights a board cell by a blend from rest (0) to selected (1): the desk
// colour moves towards the selection colour, the cell rises by 0.1 and grows
// 5 % in height. It writes only when the blend changed.
#include <cstdint>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/material.h"
#include "platform/render/material_property_block.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"

class SelectionDesk final : public plat::Component {
 public:
  static constexpr float kLift = 0.1f;
  static constexpr float kGrowth = 0.05f;

  plat::Color baseColor;
  plat::Color newColor = plat::Color::White();
  plat::Ref<plat::Transform> transformChange;  // own transform when empty
  plat::Vec3 newPosition;
  float oldPosition = 0;
  plat::Vec3 newScale = plat::Vec3::One();
  plat::MaterialRef deskMaterial;                // "_DeskColor" is the rest colour
  plat::Color colorSelection = plat::Color::White();

  static int32_t colorDesk();  // "_DeskColor"

  // Caches the rest state; call again after changing deskMaterial.
  void Init();
  float SelectionBlend() const { return selectionBlend; }
  void SetSelectionBlend(float blend) { selectionBlend = blend; }

 protected:
  void Start() override { Init(); }
  void Update() override;

 private:
  plat::MaterialPropertyBlock propertyBlock;
  plat::Ref<plat::Renderer> renderer;
  float selectionBlend = 0;
  float lasSelectionBlend = 0;
};
