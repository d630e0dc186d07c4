#pragma once
// Shows a sprite tinted by its colour: plainly, nine-sliced, tiled, or
// filled part way (a progress bar or a radial timer). Without a sprite it is
// a plain coloured rect.
#include <string_view>

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace plat {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image final : public Graphic {
 public:
  const SpriteRef& sprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
  // The sprite stored under `path` in the sprite library; none when missing.
  void SetSprite(std::string_view path);

  ImageType type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  FillMethod fillMethod() const { return fill_method_; }
  void SetFillMethod(FillMethod method) { fill_method_ = method; }
  // 0 to 1; used by Filled images.
  float fillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount);
  // Which edge or corner a fill starts from (per fill method).
  int fillOrigin() const { return fill_origin_; }
  void SetFillOrigin(int origin) { fill_origin_ = origin; }
  bool fillClockwise() const { return fill_clockwise_; }
  void SetFillClockwise(bool clockwise) { fill_clockwise_ = clockwise; }
  bool preserveAspect() const { return preserve_aspect_; }
  void SetPreserveAspect(bool value) { preserve_aspect_ = value; }

  // Sprite size in pixels; zero without a sprite.
  Vec2 nativeSize() const;
  // Sizes the rect to the sprite (its anchors drawn together first).
  void SetNativeSize();

 private:
  SpriteRef sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fill_method_ = FillMethod::Radial360;
  float fill_amount_ = 1;
  int fill_origin_ = 0;
  bool fill_clockwise_ = true;
  bool preserve_aspect_ = false;
};

}  // namespace plat
