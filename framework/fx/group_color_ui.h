#pragma once
// Colours a group of UI graphics at once: each takes the group colour, or,
// with `mul`, its own first colour multiplied by the group colour.
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/ui/graphic.h"

class GroupColorUI final : public plat::Component {
 public:
  struct CacheGraphicColor {
    plat::Ref<plat::Graphic> key;
    plat::Color color;  // the graphic's colour when first seen
  };

  std::vector<plat::Ref<plat::Graphic>> graphics;
  bool mul = false;

  plat::Color Color() const { return color; }
  void SetColor(plat::Color value);

 protected:
  void OnEnable() override { Apply(); }

 private:
  void Apply();
  const plat::Color& FirstColorOf(plat::Graphic& graphic);

  plat::Color color = plat::Color::White();
  std::vector<CacheGraphicColor> cacheColor;
};
