// The tray set played when the files are refused: two item types on a plain
// 4 x 6 board, one stage, and every tile-item type and skin the scene knows.
#include <string>

#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/scene/tray_catalog.h"

namespace Qorv::Loftra {
namespace {

plat::MaterialRef SkinMaterial(std::string name, plat::Color color) {
  auto material = std::make_shared<plat::Material>();
  material->SetName(std::move(name));
  material->SetColor(color);
  return material;
}

}  // namespace

// Builds everything in memory. The level refers to the configuration by position, so the order of
// the entries added here matters to the stage and the cells below.
TrayDataSet BuiltinTrayData() {
  auto config = std::make_shared<GameConfig>();
  for (int i = 0; i < 2; ++i) {
    const std::string name(kItemTemplateNames[i]);
    config->items.push_back({name, name, std::string(kIconFolder) + name});
  }
  for (const TileItemTemplate& entry : kTileItemTemplates) {
    const std::string name(entry.name);
    // The 0 is only a placeholder; GameConfig::OnAfterDeserialize overwrites it with the entry's
    // position.
    config->itemTiles.push_back({0, name, name, std::string(kIconFolder) + name});
  }
  config->tiles = {{"Cell", false, false, ""}, {"Hole", true, false, ""}};
  for (BoosterItem item : kBoosterItems) config->boosterConfig.push_back({item, 1, 0});
  config->materialSkin = SkinMaterial("TableSkin", plat::Color::White());
  config->materialSkin->SetTexture("_MainTex", std::string(kSkinTexture));
  // Each skin shows a fifth of the texture's width, and the offsets below step by the same 0.2:
  // skin 3 starts at 0.6.
  config->materialSkin->SetTextureScale("_MainTex", {0.2f, 1});
  for (int skin = 0; skin < kSkinCount; ++skin) {
    // Runs from 0.55 for skin 0 to 0.87 for skin 4.
    const float shade = 0.55f + 0.08f * static_cast<float>(skin);
    config->offsetTexture.push_back({0.2f * static_cast<float>(skin), 0});
    config->planeMaterial.push_back(SkinMaterial("Plane" + std::to_string(skin), {shade * 0.6f, shade * 0.5f, 0.4f, 1}));
    config->gridMaterial.push_back(SkinMaterial("Grid" + std::to_string(skin), {shade, shade, 0.9f, 1}));
  }

  auto table = std::make_shared<LevelContainer>();
  LevelData level;
  Stage stage;
  stage.types = {0, 1};
  // One goal: 12 items of type 0, which is among the types dealt.
  stage.require = {{false, 0, 0, 12}};
  // The upper bound is excluded, so a dealt pack gets 2 or 3 items.
  stage.amountRandom = {2, 4};
  level.stages.push_back(stage);
  for (int row = 0; row < 6; ++row) {
    TileRow cells;
    // Cell type 0 is the plain "Cell" entry, so the board has no holes.
    cells.tiles.assign(4, TileData{0});
    level.tiles.push_back(std::move(cells));
  }
  table->levels.push_back(std::move(level));
  return {std::move(config), std::move(table)};
}

}  // namespace Qorv::Loftra
