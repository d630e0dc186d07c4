/*
 * Translates between the configuration's positions and names. Types are stored as positions, so
 * the booster name table has to follow the enum's order, and loading renumbers the tile items to
 * match their places in the array.
 */
#include "sibling_game/level_data/game_config.h"

#include <array>

namespace Qorv::Loftra {
namespace {

constexpr std::array<std::string_view, 4> kBoosterNames{"NEW_TRAYS", "HAMER", "ROCKET", "SWAP_TRAY"};

template <typename Entry>
std::vector<std::string> Names(const std::vector<Entry>& entries) {
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const Entry& entry : entries) names.push_back(entry.name);
  return names;
}

}  // namespace

std::string_view BoosterItemName(BoosterItem item) {
  // A negative value turns into a huge index and fails the range test, giving an empty name like
  // any other unknown booster.
  const auto index = static_cast<size_t>(item);
  return index < kBoosterNames.size() ? kBoosterNames[index] : std::string_view{};
}

std::optional<BoosterItem> BoosterItemFromName(std::string_view name) {
  for (size_t i = 0; i < kBoosterNames.size(); ++i)
    if (kBoosterNames[i] == name) return static_cast<BoosterItem>(i);
  return std::nullopt;
}

void GameConfig::OnAfterDeserialize() {
  GlobalConfig<GameConfig>::OnAfterDeserialize();
  for (size_t i = 0; i < itemTiles.size(); ++i) itemTiles[i].IndexID = static_cast<int32_t>(i);
}

std::vector<std::string> GameConfig::ItemStrings() const { return Names(items); }
std::vector<std::string> GameConfig::TileStrings() const { return Names(tiles); }
std::vector<std::string> GameConfig::ItemTileString() const { return Names(itemTiles); }

// The result points into `itemTiles` and is invalid once that array reallocates.
const ItemOnTiles* GameConfig::FindItemTile(std::string_view name) const {
  for (const ItemOnTiles& entry : itemTiles)
    if (entry.name == name) return &entry;
  return nullptr;
}

}  // namespace Qorv::Loftra
