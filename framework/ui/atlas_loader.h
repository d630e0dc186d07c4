#pragma once
// Sprites by name: every sprite under one resource folder of the sprite
// library, kept in a map.
#include <map>
#include <string>
#include <string_view>

#include "platform/render/sprite.h"

class AtlasLoader {
 public:
  AtlasLoader() = default;
  explicit AtlasLoader(std::string_view spriteBaseName) { loadSprite(spriteBaseName); }

  // Adds every sprite under that folder by its name; logs an error when there
  // is none. Two sprites of one name raise std::invalid_argument (the map
  // keeps those added before).
  void loadSprite(std::string_view spriteBaseName);
  // nullptr, with an error logged, when missing.
  plat::SpriteRef getAtlas(std::string_view atlasName) const;
  int atlasCount() const { return static_cast<int>(spriteDic.size()); }

  std::map<std::string, plat::SpriteRef, std::less<>> spriteDic;
};

namespace ResourceExtension {
// The first sprite under folder `atlas` named `spritename`; raises
// std::logic_error when there is none.
plat::SpriteRef LoadAtlas(std::string_view atlas, std::string_view spritename);
}  // namespace ResourceExtension

namespace SpriteExtends {
// Always nothing: sprites are found through the library or an AtlasLoader.
inline plat::SpriteRef loadSprite(std::string_view) { return nullptr; }
}  // namespace SpriteExtends
