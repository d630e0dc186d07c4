#pragma once
// A stored record with a field of every codec kind, for the tests and the
// fuzz target that feed damaged save texts to the codec.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/date_time.h"

namespace tazzle_testing {

struct Item {
  int32_t id = 0;
  std::string name;
  void Fields(auto& f) { f("id", id)("name", name); }
  bool operator==(const Item&) const = default;
};

struct Record {
  int32_t level = 0;
  int64_t coins = 0;
  uint8_t lives = 0;
  float volume = 0;
  double seconds = 0;
  bool muted = false;
  std::string nickname;
  plat::DateTime lastPlayed;
  std::vector<Item> items;
  std::array<int32_t, 3> slots{};
  std::optional<Item> pinned;
  std::map<int32_t, std::string> decors;
  void Fields(auto& f) {
    f("level", level)("coins", coins)("lives", lives)("volume", volume)("seconds", seconds)("muted", muted);
    f("nickname", nickname)("lastPlayed", lastPlayed)("items", items)("slots", slots)("pinned", pinned);
    f("decors", decors);
  }
  bool operator==(const Record&) const = default;
};

}  // namespace tazzle_testing
