#pragma once
// The tray puzzle's configuration asset: item types, tile-item types, cell
// types, booster rows and the five board skins. Types are positions in these
// arrays (stored in level data, goals and saved boards): append, never reorder.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/global_config.h"
#include "platform/math/vector.h"
#include "platform/render/material.h"

namespace Qorv::Loftra {

// The board's boosters; the member names are also written as text.
enum class BoosterItem : int32_t { NEW_TRAYS = 0, HAMER = 1, ROCKET = 2, SWAP_TRAY = 3 };
inline constexpr BoosterItem kBoosterItems[] = {BoosterItem::NEW_TRAYS, BoosterItem::HAMER, BoosterItem::ROCKET,
                                                BoosterItem::SWAP_TRAY};
std::string_view BoosterItemName(BoosterItem item);
std::optional<BoosterItem> BoosterItemFromName(std::string_view name);

// `template_` is the engine template's name ("template" in the data).
struct TypeItem {
  std::string name;
  std::string template_;
  std::string icon;
};

struct ItemOnTiles {
  int32_t IndexID = 0;  // its own position, written at load
  std::string name;
  std::string template_;
  std::string icon;
};

struct TypeTiles {
  std::string name;
  bool isHole = false;
  bool haveItem = false;   // a fresh level puts a tile item here
  std::string nameItem;    // that tile item's `name` (first match)
};

struct BoosterConfig {
  BoosterItem type = BoosterItem::NEW_TRAYS;
  int32_t levelUnlock = 1;
  int32_t prrice = 0;  // coins; the field is spelled so in the data
};

inline constexpr int32_t kSkinCount = 5;

class GameConfig : public VeltoEngine::Core::GlobalConfig<GameConfig> {
 public:
  std::vector<TypeItem> items;
  std::vector<ItemOnTiles> itemTiles;
  std::vector<TypeTiles> tiles;
  std::vector<BoosterConfig> boosterConfig;
  plat::MaterialRef materialSkin;               // its "_MainTex" offset selects the skin
  std::vector<plat::Vec2> offsetTexture;        // per skin
  std::vector<plat::MaterialRef> planeMaterial;  // per skin
  std::vector<plat::MaterialRef> gridMaterial;   // per skin

  // Registration, then itemTiles[i].IndexID = i whatever was stored.
  void OnAfterDeserialize() override;

  // The names of items, tiles and itemTiles, in array order.
  std::vector<std::string> ItemStrings() const;
  std::vector<std::string> TileStrings() const;
  std::vector<std::string> ItemTileString() const;

  // The first tile-item type named `name`; nothing when none is.
  const ItemOnTiles* FindItemTile(std::string_view name) const;
};

}  // namespace Qorv::Loftra
