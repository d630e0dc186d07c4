#pragma once
// Drives one float property of its renderer's own material from a level
// that effects animate (a dissolve, a flash).
#include <string>

#include "platform/render/renderer.h"
#include "platform/scene/component.h"

class ShaderController final : public plat::Component {
 public:
  std::string propertyName = "_Level";
  float drivenLevel = 0;

 protected:
  void LateUpdate() override;
};
