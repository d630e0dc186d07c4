// missions.json or free_coins.json (TAZZLE_FUZZ_FILE), read as
// `tazzle --check-data` reads it; an accepted mission list builds its
// missions and counts once on each.
#include <cstdint>
#include <string>
#include <vector>

#include "board/level_data/level_data_files.h"
#include "fuzz_support.h"
#include "meta/shell_data/shell_data.h"

using namespace Qorv::Tazzle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  (void)tazzle_fuzz::ShippedSet();  // quiets the log
  const std::string file = TAZZLE_FUZZ_FILE;
  std::vector<DataError> errors;
  const auto document = ParseJsonDocument(tazzle_fuzz::Text(bytes, size), file, errors);
  if (!document) return 0;
  JsonFieldReader reader(file, errors);
  if (file == kMissionsFile) {
    const MissionBoardData board = ReadMissions(*document, reader);
    for (const DataError& error : errors) (void)error.ToString();
    if (!errors.empty()) return 0;
    for (const auto& item : board.missions) {
      auto mission = item->mission->Clone();
      mission->Init();
      (void)mission->Current();
    }
  } else {
    (void)ReadFreeCoins(*document, reader);
  }
  return 0;
}
