#pragma once
// The tap policy of the play-through tests: it knows only what a player sees
// of the board (the boxes a tap would reach, a hidden box's colour unknown,
// the front of the line and the bar) and serves the line front first, from a
// box of its colour, keeping one bar slot spare for it.
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "platform/math/vector.h"

namespace Qorv::Tazzle {
class LevelManager;
}

namespace Qorv::Tazzle::testing {

struct BoardView {
  struct Box {
    plat::Vec2 point;
    std::optional<int32_t> colour;  // nothing while the box shows its hidden look
    float height = 0;               // boxes on top of others stand higher
  };
  std::vector<Box> boxes;
  std::vector<int32_t> frontCups;  // the line's first cups, front first
  std::set<int32_t> served;        // colours of bar boxes with a free place
  int freeSlots = 0;               // open bar slots without a box
};

BoardView Look(const LevelManager& board);
// Where to tap next; nothing while the policy waits.
std::optional<plat::Vec2> ChooseTap(const BoardView& view);

}  // namespace Qorv::Tazzle::testing
