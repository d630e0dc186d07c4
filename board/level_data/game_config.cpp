/*
 * Looks up palette colours and booster rows, answering with a fallback where there is no match.
 */
#include "board/level_data/game_config.h"

namespace Qorv::Tazzle {

plat::Color ColorElement::color() const {
  const auto config = GameConfig::Instance();
  return config ? config->PaletteColor(typeColor) : plat::Color::White();
}

plat::Color GameConfig::PaletteColor(int32_t index) const {
  // This check comes first because front and back need at least one entry.
  if (colors.empty()) return plat::Color::White();
  if (index < 0) return colors.front();
  if (static_cast<size_t>(index) >= colors.size()) return colors.back();
  return colors[static_cast<size_t>(index)];
}

const BoosterConfig* GameConfig::LoadedBooster(BoosterType type) {
  const auto config = Instance();
  if (!config) return nullptr;
  // The result points into the configuration's own rows, so it must not be used after that
  // configuration is gone.
  for (const BoosterConfig& row : config->boosterConfig)
    if (row.type == type) return &row;
  return nullptr;
}

}  // namespace Qorv::Tazzle
