// The remote layout choice ("levelconfig.json"), read and applied over the
// shipped table as every level start does.
#include <cstdint>

#include "board/level_data/layout_bake.h"
#include "board/level_data/level_config_list.h"
#include "fuzz_support.h"

using namespace Qorv::Tazzle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const LevelDataSet& data = tazzle_fuzz::ShippedSet();
  LevelContainer table = *data.levelTable;
  BakeLayouts(table, data.layouts, ParseLevelConfig(tazzle_fuzz::Text(bytes, size)));
  return 0;
}
