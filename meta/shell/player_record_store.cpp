/*
 * Loads and saves the player record, keeping a copy of stored data that cannot be read in full.
 * Loading parses over the defaults, then writes the result back to JSON and compares it with what
 * was stored to spot fields that were lost.
 */
#include "meta/shell/player_record_store.h"

#include <string>

#include "platform/log/log.h"
#include "platform/storage/save_store.h"

namespace Qorv::Tazzle {
namespace {

constexpr int kMaxCopies = 1000;

// Every field present in the stored object reads back as stored.
bool ReadWhole(const plat::Json& stored, const plat::Json& reread) {
  for (const auto& [key, value] : stored.items()) {
    const auto it = reread.find(key);
    // Only a key present on both sides with different values counts as a failure; a stored key
    // that the record does not write is ignored.
    if (it != reread.end() && *it != value) return false;
  }
  return true;
}

void CopyAside(const plat::Json& stored, std::string_view why) {
  for (int n = 1; n <= kMaxCopies; ++n) {
    const std::string aside = std::string(kPlayerRecordKey) + ".corrupt-" + std::to_string(n);
    // Earlier copies are not overwritten: if number 1 is taken, number 2 is tried.
    if (plat::SaveStore::KeyExists(aside)) continue;
    if (plat::SaveStore::SaveJson(aside, stored)) {
      plat::Log::Warning("GameManager: the stored \"Main\" " + std::string(why) + "; kept aside as \"" + aside + "\"");
    }
    return;
  }
  plat::Log::Warning("GameManager: the stored \"Main\" " + std::string(why) + "; no room left to keep it aside");
}

}  // namespace

Loftra::PlayerData LoadPlayerRecord(const Loftra::PlayerData& defaults) {
  const std::optional<plat::Json> stored = plat::SaveStore::LoadJson(kPlayerRecordKey);
  if (!stored) return defaults;
  Loftra::PlayerData record = defaults;
  if (!plat::FromJson(*stored, record, kPlayerRecordKey)) {
    CopyAside(*stored, "is not a player record");
    plat::SaveStore::DeleteKey(kPlayerRecordKey);
    // The failed parse may have changed part of the record, so the untouched defaults are
    // returned.
    return defaults;
  }
  if (!ReadWhole(*stored, plat::ToJson(record))) {
    CopyAside(*stored, "has fields that do not read");
    SavePlayerRecord(record);
  }
  return record;
}

bool SavePlayerRecord(const Loftra::PlayerData& record) { return plat::SaveStore::Save(kPlayerRecordKey, record); }

}  // namespace Qorv::Tazzle
