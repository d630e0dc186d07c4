#pragma once
// The store's transactions already granted: the ids of the last 64, saved
// under "IAPGranted" of the default save file, so a purchase the store
// delivers again (after a restart or a kill) is confirmed without a second
// grant. An unreadable value is set aside by the save store and reads empty.
#include <string>
#include <string_view>
#include <vector>

namespace Qorv::Tazzle {

class GrantedTransactions {
 public:
  static constexpr const char* kKey = "IAPGranted";
  static constexpr size_t kKept = 64;

  static bool Contains(std::string_view transactionId);
  // Appends the id (dropping the oldest beyond 64) and saves; false when it
  // could not be saved.
  static bool Add(std::string_view transactionId);
  static std::vector<std::string> Load();
};

}  // namespace Qorv::Tazzle
