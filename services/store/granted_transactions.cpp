/*
 * Keeps the ids as one saved list, oldest first, reloaded on each call so no copy in memory can go
 * stale.
 */
#include "services/store/granted_transactions.h"

#include <algorithm>

#include "platform/storage/save_store.h"

namespace Qorv::Tazzle {

std::vector<std::string> GrantedTransactions::Load() {
  return plat::SaveStore::Load(kKey, std::vector<std::string>{});
}

bool GrantedTransactions::Contains(std::string_view transactionId) {
  const std::vector<std::string> ids = Load();
  return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

bool GrantedTransactions::Add(std::string_view transactionId) {
  std::vector<std::string> ids = Load();
  // A repeat counts as success and keeps its place.
  if (std::find(ids.begin(), ids.end(), transactionId) != ids.end()) return true;
  ids.emplace_back(transactionId);
  // With 65 ids this erases the first one.
  if (ids.size() > kKept) ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(kKept));
  return plat::SaveStore::Save(kKey, ids);
}

}  // namespace Qorv::Tazzle
