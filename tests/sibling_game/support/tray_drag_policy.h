#pragma once
// A player's drag policy written from what the board dump shows: for each
// tray with packs in order, the first placement next to a pack sharing a
// type, else the first cell (or vertical pair of cells) that fits. It uses
// no boosters. Without `seekNeighbours` only the first fit counts (a board
// played so fills up). Returns the script line of the move, or nothing.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Qorv::Loftra::testing {

std::optional<std::string> NextDrag(const nlohmann::json& dump, bool seekNeighbours = true);

}  // namespace Qorv::Loftra::testing
