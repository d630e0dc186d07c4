#pragma once
// A player's drag policy written from what the board dump shows. For each
// tray with packs, in order, every cell (or vertical pair of cells) that fits
// is weighed, the first of the best taken:
//   - a grass the stage still asks for is collected only by a pack cleared on
//     its own cell: a pack put on that grass scores highest, a pack next to
//     such a grass's pack holding only its types (it feeds it) next;
//   - a placement next to a pack sharing a type (a merge) after that;
//   - then the first fit;
//   - last, a pack with a type the grass's pack lacks beside it: its items
//     would stay there and wall that pack in.
// It uses no boosters. Without `seekNeighbours` it fills the board instead:
// the first fit with no neighbour sharing a type, else the first fit. Returns
// the script line of the move, or nothing when no tray fits anywhere.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Qorv::Loftra::testing {

std::optional<std::string> NextDrag(const nlohmann::json& dump, bool seekNeighbours = true);

}  // namespace Qorv::Loftra::testing
