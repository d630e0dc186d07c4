#pragma once
// The names the tray scene registers: item templates, tile-item templates
// with the kind each carries, their icons, and the skin texture. The data
// names them, so the validator checks them against this catalogue.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Qorv::Loftra {

enum class TileItemKind { Grass, Rainbow, Toast, Ads };

inline constexpr std::string_view kItemTemplateNames[] = {"ItemBerry", "ItemLemon", "ItemMint",  "ItemGrape",
                                                          "ItemPeach", "ItemSky",   "ItemCocoa", "ItemRose"};
struct TileItemTemplate {
  std::string_view name;
  TileItemKind kind;
};
inline constexpr TileItemTemplate kTileItemTemplates[] = {{"TileGrass", TileItemKind::Grass},
                                                          {"TileRainbow", TileItemKind::Rainbow},
                                                          {"TileToast", TileItemKind::Toast},
                                                          {"TileAds", TileItemKind::Ads}};
// Icons are "Icons/" + the template name.
inline constexpr std::string_view kIconFolder = "Icons/";
// The generated texture of five skin tiles side by side.
inline constexpr std::string_view kSkinTexture = "TraySkins";

bool IsItemTemplate(std::string_view name);
std::optional<TileItemKind> TileItemKindOf(std::string_view templateName);
bool IsRegisteredIcon(std::string_view icon);
std::string_view TileItemKindName(TileItemKind kind);

}  // namespace Qorv::Loftra

namespace Qorv::Loftra {
// The health the template of each tile-item kind carries.
int32_t TileItemHealth(TileItemKind kind);
// Only grass and toast hits count toward a tile-item goal.
constexpr bool TileItemKindCounts(TileItemKind kind) { return kind == TileItemKind::Grass || kind == TileItemKind::Toast; }
}  // namespace Qorv::Loftra
