// A stored board in progress ("Table" of "SaveFile1") read back as the
// store reads it, then checked against the level it names and read
// leniently, as the level start does before it restores a board.
#include <cstdint>

#include "fuzz_support.h"
#include "platform/json/json_codec.h"
#include "platform/json/json_parse.h"
#include "sibling_game/level_data/game_config.h"
#include "sibling_game/level_data/level_container.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/save/table_save_check.h"

using namespace Qorv::Loftra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  tazzle_fuzz::ShippedSet();  // a quiet log
  static const TrayDataSet data = LoadTrayData(tazzle_fuzz::ShippedData());
  const auto json = plat::ParseJsonText<plat::Json>(tazzle_fuzz::Text(bytes, size));
  if (!json || !data.gameConfig || !data.levelTable) return 0;
  TableSave save;
  if (!plat::FromJson(*json, save, kTableSaveKey)) return 0;
  const LevelData* level = data.levelTable->LevelFor(save.level);
  if (!level) return 0;
  if (!TableSaveProblem(save, *level, *data.gameConfig)) ReadLeniently(save, *level);
  (void)plat::DumpJson(plat::ToJson(save));
  return 0;
}
