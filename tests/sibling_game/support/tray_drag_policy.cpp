#include "sibling_game/support/tray_drag_policy.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace Qorv::Loftra::testing {
namespace {

using nlohmann::json;
using Cell = std::pair<int, int>;  // col, row

std::set<int> Types(const json& items) {
  std::set<int> types;
  if (items.is_array())
    for (const auto& t : items)
      if (t.is_number_integer()) types.insert(t.get<int>());
  return types;
}

struct Board {
  std::map<Cell, const json*> cells;
  bool Empty(Cell c) const {
    const auto it = cells.find(c);
    return it != cells.end() && (*it->second)["empty"].get<bool>();
  }
  // A neighbour of `c` holds a pack sharing one of `types`.
  bool NextToShared(Cell c, const std::set<int>& types) const {
    for (const auto& [dc, dr] : {Cell{0, -1}, Cell{0, 1}, Cell{1, 0}, Cell{-1, 0}}) {
      const auto it = cells.find({c.first + dc, c.second + dr});
      if (it == cells.end()) continue;
      for (int t : Types((*it->second)["pack"]))
        if (types.contains(t)) return true;
    }
    return false;
  }
};

}  // namespace

std::optional<std::string> NextDrag(const json& dump, bool seekNeighbours) {
  Board board;
  std::vector<Cell> order;
  for (const auto& cell : dump["cells"]) {
    if (!cell.is_object()) continue;
    const Cell at{cell["col"].get<int>(), cell["row"].get<int>()};
    board.cells[at] = &cell;
    order.push_back(at);
  }
  for (const auto& tray : dump["trays"]) {
    if (!tray.is_object() || tray["packs"].empty()) continue;
    const json& packs = tray["packs"];
    const bool pair = packs.size() > 1;
    std::optional<Cell> first, shared;
    for (const Cell& c : order) {
      if (!board.Empty(c) || (pair && !board.Empty({c.first, c.second + 1}))) continue;
      if (!first) first = c;
      if (!seekNeighbours) break;
      const bool nextTo = board.NextToShared(c, Types(packs[0]["items"])) ||
                          (pair && board.NextToShared({c.first, c.second + 1}, Types(packs[1]["items"])));
      if (nextTo) {
        shared = c;
        break;
      }
    }
    const std::optional<Cell> pick = shared ? shared : first;
    if (!pick) continue;
    const std::string name = tray["name"].get<std::string>() + (pair ? "/Pack_1" : "");
    return "drag " + name + " Cell_" + std::to_string(pick->first) + "_" + std::to_string(pick->second);
  }
  return std::nullopt;
}

}  // namespace Qorv::Loftra::testing
