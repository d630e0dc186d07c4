/*
 * Writes the level in LateUpdate so that changes made during Update show in the same frame.
 */
#include "framework/fx/shader_controller.h"

#include "platform/scene/scene_graph.h"

void ShaderController::LateUpdate() {
  if (auto* renderer = GetComponent<plat::Renderer>()) renderer->material().SetFloat(propertyName, drivenLevel);
}
