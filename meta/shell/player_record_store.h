#pragma once
// The player record under "Main" in the default save file. A stored record
// that does not read whole is first copied aside in the same file
// ("Main.corrupt-<n>", one log line); the fields that did read are kept, the
// rest take the defaults, and the mended record is written back so the copy
// is made once.
#include "meta/player_record/player_data.h"

namespace Qorv::Tazzle {

inline constexpr const char* kPlayerRecordKey = "Main";

// The stored record, or `defaults` when none is stored.
Loftra::PlayerData LoadPlayerRecord(const Loftra::PlayerData& defaults);
bool SavePlayerRecord(const Loftra::PlayerData& record);

}  // namespace Qorv::Tazzle
