#pragma once
// The current game's configuration: palette, colour groups, booster rows,
// revive price and board themes.
#include <cstdint>
#include <string>
#include <vector>

#include "board/level_data/booster_type.h"
#include "framework/core/global_config.h"
#include "platform/localization/localized_string.h"
#include "platform/math/color.h"

namespace Qorv::Tazzle {

// Board look: templates named by their asset names.
struct ThemeConfig {
  std::string map;                 // holds the conveyor path, the belt and the cups-left label
  std::vector<std::string> boxes;  // box template per box type, index = typeBox
  std::string cup;
};

struct BoosterConfig {
  BoosterType type = BoosterType::SORT_LINE;
  plat::LocalizedString nameBooster;  // display name
  std::string banner;                 // sprite name
  int32_t levelUnlock = 1;            // first level at which the booster can be used
  int32_t price = 0;                  // stored with the row; purchases have their own price
  int32_t price1 = 0;
  plat::LocalizedString des;          // description
};

struct ColorElement {
  int32_t typeColor = 0;  // palette index
  // The palette entry of the loaded configuration (clamped into the palette).
  plat::Color color() const;
};

struct ColorGroup {
  std::vector<ColorElement> colors;
};

class GameConfig : public VeltoEngine::Core::GlobalConfig<GameConfig> {
 public:
  static constexpr int32_t kDefaultReviveCash = 100;
  using ColorGroupList = std::vector<Qorv::Tazzle::ColorGroup>;

  std::string currentLeve;  // name of the current-level variable asset
  std::vector<plat::Color> colors;
  ColorGroupList ColorGroup;
  std::vector<BoosterConfig> boosterConfig;
  int32_t reviveCash = kDefaultReviveCash;
  std::vector<ThemeConfig> themes;

  // Palette entry `index`; past either end the nearest entry; white for an
  // empty palette.
  plat::Color PaletteColor(int32_t index) const;
  // The loaded configuration's row for `type`; nullptr without a loaded
  // configuration or without that row.
  static const BoosterConfig* LoadedBooster(BoosterType type);
};

}  // namespace Qorv::Tazzle
