#pragma once
// The persistent preferences store: small int, float and string settings
// under string keys, kept in one SQLite database of the data folder. Every Set
// is written (and durable) at once, in its own transaction.
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

class Preferences {
 public:
  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // The stored value, or `fallback` when the key is absent or holds another
  // type (an int reads as a float; nothing else converts).
  static int32_t GetInt(std::string_view key, int32_t fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes are already durable; this folds the write-ahead log into the main
  // database file (a good moment is when the app goes to the background).
  static void Save();
};

}  // namespace plat
