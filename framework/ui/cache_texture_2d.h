#pragma once
// A list of textures kept for lookups by name (textures made at run time,
// such as downloaded pictures, that no library holds).
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

class CacheTexture2D {
 public:
  // Appends it; a texture of a name already held is kept too, behind the first.
  void addTexture(plat::Texture2DRef pTexture);
  // The first texture of that name, or nullptr.
  plat::Texture2DRef getTextureByName(std::string_view pName) const;

 private:
  std::vector<plat::Texture2DRef> _cacheTexture;
};
