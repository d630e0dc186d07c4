#include "sibling_game/support/tray_drag_policy.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace Qorv::Loftra::testing {
namespace {

using nlohmann::json;
using Cell = std::pair<int, int>;  // col, row

constexpr Cell kAround[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};

std::set<int> Types(const json& items) {
  std::set<int> types;
  if (items.is_array())
    for (const auto& t : items)
      if (t.is_number_integer()) types.insert(t.get<int>());
  return types;
}

bool Shares(const std::set<int>& a, const std::set<int>& b) {
  for (int t : a)
    if (b.contains(t)) return true;
  return false;
}

// The tile-item types the stage's unfinished tile-item goals still ask for.
std::set<int> WantedTileItems(const json& dump) {
  std::set<int> wanted;
  if (!dump["goals"].is_array()) return wanted;
  for (const auto& goal : dump["goals"])
    if (goal.is_object() && goal["kind"] == "tileItem" && goal["currentCount"].get<int>() < goal["count"].get<int>())
      wanted.insert(goal["itemTile"].get<int>());
  return wanted;
}

struct Board {
  std::map<Cell, const json*> cells;
  std::set<int> wanted;

  const json* At(Cell c) const {
    const auto it = cells.find(c);
    return it == cells.end() ? nullptr : it->second;
  }
  bool Empty(Cell c) const {
    const json* cell = At(c);
    return cell && (*cell)["empty"].get<bool>();
  }
  // The cell holds a grass that a goal still wants.
  bool WantedGrass(Cell c) const {
    const json* cell = At(c);
    if (!cell) return false;
    const json& item = (*cell)["tileItem"];
    return item.is_object() && item["kind"] == "grass" && wanted.contains(item["type"].get<int>());
  }
  // A neighbour of `c` holds a pack sharing one of `types`.
  bool NextToShared(Cell c, const std::set<int>& types) const {
    for (const auto& [dc, dr] : kAround) {
      const json* cell = At({c.first + dc, c.second + dr});
      if (cell && Shares(Types((*cell)["pack"]), types)) return true;
    }
    return false;
  }
  // The packs on wanted grass next to `c`.
  std::vector<std::set<int>> GrassPacksAround(Cell c) const {
    std::vector<std::set<int>> packs;
    for (const auto& [dc, dr] : kAround) {
      const Cell n{c.first + dc, c.second + dr};
      const json* cell = At(n);
      if (!cell || !WantedGrass(n)) continue;
      std::set<int> pack = Types((*cell)["pack"]);
      if (!pack.empty()) packs.push_back(std::move(pack));
    }
    return packs;
  }
  // How much a pack of `types` on `c` is worth to the policy. Next to a
  // grass's pack, a pack of only its types feeds it; one with another type
  // would keep that item there and take a side the grass's pack is fed from.
  int Score(Cell c, const std::set<int>& types) const {
    if (WantedGrass(c)) return 3;
    const std::vector<std::set<int>> grassPacks = GrassPacksAround(c);
    for (const std::set<int>& grass : grassPacks)
      if (!std::ranges::all_of(types, [&](int t) { return grass.contains(t); })) return -1;
    if (!grassPacks.empty()) return 2;
    return NextToShared(c, types) ? 1 : 0;
  }
};

}  // namespace

std::optional<std::string> NextDrag(const json& dump, bool seekNeighbours) {
  Board board;
  board.wanted = WantedTileItems(dump);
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
    // The far pack takes the cell, the near one the cell below it.
    const std::set<int> far = Types(packs[0]["items"]);
    const std::set<int> near = pair ? Types(packs[1]["items"]) : std::set<int>{};
    std::optional<Cell> pick;
    int best = -2;
    for (const Cell& c : order) {
      const Cell below{c.first, c.second + 1};
      if (!board.Empty(c) || (pair && !board.Empty(below))) continue;
      if (!seekNeighbours) {
        // Filling: a placement that merges nothing, else the first that fits.
        const bool merges = board.NextToShared(c, far) || (pair && board.NextToShared(below, near));
        if (!pick) pick = c;
        if (!merges) {
          pick = c;
          break;
        }
        continue;
      }
      const int farScore = board.Score(c, far), nearScore = pair ? board.Score(below, near) : 0;
      const int score = std::min(farScore, nearScore) < 0 ? -1 : std::max(farScore, nearScore);
      if (score > best) {
        best = score;
        pick = c;
      }
    }
    if (!pick) continue;
    const std::string name = tray["name"].get<std::string>() + (pair ? "/Pack_1" : "");
    return "drag " + name + " Cell_" + std::to_string(pick->first) + "_" + std::to_string(pick->second);
  }
  return std::nullopt;
}

}  // namespace Qorv::Loftra::testing
