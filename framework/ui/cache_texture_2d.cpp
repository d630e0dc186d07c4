/*
 * Linear search over the textures in the order they were added; empty references may be stored,
 * but a lookup skips them before reading a name.
 */
#include "framework/ui/cache_texture_2d.h"

#include <algorithm>
#include <utility>

void CacheTexture2D::addTexture(plat::Texture2DRef pTexture) { _cacheTexture.push_back(std::move(pTexture)); }

plat::Texture2DRef CacheTexture2D::getTextureByName(std::string_view pName) const {
  const auto found = std::find_if(_cacheTexture.begin(), _cacheTexture.end(),
                                  [pName](const plat::Texture2DRef& texture) { return texture && texture->name == pName; });
  return found == _cacheTexture.end() ? nullptr : *found;
}
