/*
 * Fills a map from sprite name to sprite out of the library and answers lookups from it. The free
 * function skips the map and asks the library on every call.
 */
#include "framework/ui/atlas_loader.h"

#include <stdexcept>

#include "platform/log/log.h"
#include "platform/render/sprite_library.h"

void AtlasLoader::loadSprite(std::string_view spriteBaseName) {
  const std::vector<plat::SpriteRef> sprites = plat::SpriteLibrary::LoadAll(spriteBaseName);
  if (sprites.empty()) {
    plat::Log::Error("The Provided Base-Atlas Sprite `" + std::string(spriteBaseName) + "` does not exist!");
    return;
  }
  for (const plat::SpriteRef& sprite : sprites) {
    // The map also holds names from earlier loads, so a name shared between two folders throws as
    // well, and the sprites after it are not added.
    if (!spriteDic.emplace(sprite->name, sprite).second) {
      throw std::invalid_argument("An item with the same key has already been added: " + sprite->name);
    }
  }
}

plat::SpriteRef AtlasLoader::getAtlas(std::string_view atlasName) const {
  // The map's transparent comparison lets the view be searched without building a string.
  const auto found = spriteDic.find(atlasName);
  if (found != spriteDic.end()) return found->second;
  plat::Log::Error("The Provided atlas `" + std::string(atlasName) + "` does not exist!");
  return nullptr;
}

plat::SpriteRef ResourceExtension::LoadAtlas(std::string_view atlas, std::string_view spritename) {
  for (const plat::SpriteRef& sprite : plat::SpriteLibrary::LoadAll(atlas)) {
    if (sprite->name == spritename) return sprite;
  }
  throw std::logic_error("Sequence contains no matching element: " + std::string(spritename));
}
