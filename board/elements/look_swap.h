#pragma once
// The look a colour id shows: while the game runs, the two ids of the
// level's swap exchange their looks; matching always uses the real id.
#include <cstdint>

#include "board/level_manager.h"
#include "platform/app/application.h"

namespace Qorv::Tazzle {

inline int32_t LookIndex(int32_t id, IntPair swap) {
  if (swap.x == swap.y) return id;
  if (id == swap.x) return swap.y;
  if (id == swap.y) return swap.x;
  return id;
}

inline int32_t LookIndex(int32_t id) {
  return plat::Application::isPlaying() ? LookIndex(id, LevelManager::swapColor) : id;
}

}  // namespace Qorv::Tazzle
