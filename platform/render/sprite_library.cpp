/*
 * Stores sprites in a process-wide map sorted by full path, which lets a folder be read as one
 * contiguous range of keys.
 */
#include "platform/render/sprite_library.h"

#include <map>

namespace plat {
namespace {

std::map<std::string, SpriteRef, std::less<>>& Table() {
  static std::map<std::string, SpriteRef, std::less<>> table;
  return table;
}

}  // namespace

SpriteRef SpriteLibrary::Register(std::string path, Vec2 size, std::string texture) {
  auto sprite = std::make_shared<Sprite>();
  // "Sprites/Icons/coin" has its last slash at 13, so the name is "coin"; a path without a slash
  // is the name itself.
  const size_t slash = path.rfind('/');
  sprite->name = slash == std::string::npos ? path : path.substr(slash + 1);
  sprite->texture = texture.empty() ? sprite->name : std::move(texture);
  sprite->size = size;
  Table()[std::move(path)] = sprite;
  return sprite;
}

SpriteRef SpriteLibrary::Find(std::string_view path) {
  auto it = Table().find(path);
  return it == Table().end() ? nullptr : it->second;
}

std::vector<SpriteRef> SpriteLibrary::LoadAll(std::string_view folder) {
  std::string prefix(folder);
  // The closing slash keeps "Sprites" from matching "Sprites2/coin". An empty folder stays empty
  // and lists the paths without a slash.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::vector<SpriteRef> out;
  for (auto it = Table().lower_bound(prefix); it != Table().end() && it->first.starts_with(prefix); ++it)
    if (it->first.find('/', prefix.size()) == std::string::npos) out.push_back(it->second);
  return out;
}

void SpriteLibrary::Clear() { Table().clear(); }

}  // namespace plat
