/*
 * Answers questions about template and icon names by searching the header's short tables.
 */
#include "sibling_game/scene/tray_catalog.h"

#include <algorithm>

namespace Qorv::Loftra {

bool IsItemTemplate(std::string_view name) {
  return std::ranges::find(kItemTemplateNames, name) != std::end(kItemTemplateNames);
}

std::optional<TileItemKind> TileItemKindOf(std::string_view templateName) {
  for (const TileItemTemplate& entry : kTileItemTemplates)
    if (entry.name == templateName) return entry.kind;
  return std::nullopt;
}

bool IsRegisteredIcon(std::string_view icon) {
  // The folder is required: "Icons/TileToast" passes as "TileToast", while a bare "TileToast" is
  // refused.
  if (!icon.starts_with(kIconFolder)) return false;
  const std::string_view name = icon.substr(kIconFolder.size());
  return IsItemTemplate(name) || TileItemKindOf(name).has_value();
}

std::string_view TileItemKindName(TileItemKind kind) {
  switch (kind) {
    case TileItemKind::Grass: return "grass";
    case TileItemKind::Rainbow: return "rainbow";
    case TileItemKind::Toast: return "toast";
    case TileItemKind::Ads: return "ads";
  }
  return "";
}

}  // namespace Qorv::Loftra

namespace Qorv::Loftra {
// BuildToast and the other tile builders pass these same numbers as literals, so change both
// together.
int32_t TileItemHealth(TileItemKind kind) { return kind == TileItemKind::Toast ? 3 : 1; }
}  // namespace Qorv::Loftra
