/*
 * Init records the rest colour and position, and Update computes the look from those and the
 * clamped blend. Since it never builds on the previous result, repeated changes do not drift.
 */
#include "framework/fx/selection_desk.h"

#include <algorithm>

#include "platform/render/shader_property.h"
#include "platform/scene/scene_graph.h"

int32_t SelectionDesk::colorDesk() {
  static const int32_t id = plat::Shader::PropertyToID("_DeskColor");
  return id;
}

void SelectionDesk::Init() {
  if (deskMaterial) baseColor = deskMaterial->GetColor(colorDesk());
  renderer = GetComponent<plat::Renderer>();
  propertyBlock.Clear();
  if (!transformChange) transformChange = &transform();
  newPosition = transformChange->position();
  // Taken as the rest height, so Init expects the cell not to be raised when it is called.
  oldPosition = newPosition.y;
  lasSelectionBlend = selectionBlend;
}

void SelectionDesk::Update() {
  if (selectionBlend == lasSelectionBlend) return;
  lasSelectionBlend = selectionBlend;
  const float t = std::clamp(selectionBlend, 0.0f, 1.0f);
  newColor = plat::Color::Lerp(baseColor, colorSelection, t);
  propertyBlock.SetColor(colorDesk(), newColor);
  if (plat::Renderer* r = renderer.Get()) r->SetPropertyBlock(propertyBlock);
  // A blend of 0.5 lifts the cell by 0.05 and makes its height scale 1.025. The x and z stay as
  // Init recorded them.
  newPosition.y = oldPosition + kLift * t;
  if (plat::Transform* moved = transformChange.Get()) {
    moved->SetPosition(newPosition);
    newScale = {1, 1 + kGrowth * t, 1};
    moved->SetLocalScale(newScale);
  }
}
