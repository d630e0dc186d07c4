#pragma once
// Sprites stored under resource paths ("Sprites/Icons/coin"), found by path
// or loaded all at once from a folder.
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"

namespace plat {

class SpriteLibrary {
 public:
  // Stores `sprite` under `path`; its name is the last part of the path.
  static SpriteRef Register(std::string path, Vec2 size, std::string texture = {});
  // Nothing when no sprite is stored under that path.
  static SpriteRef Find(std::string_view path);
  // Every sprite directly under `folder`, in path order.
  static std::vector<SpriteRef> LoadAll(std::string_view folder);
  static void Clear();
};

}  // namespace plat
