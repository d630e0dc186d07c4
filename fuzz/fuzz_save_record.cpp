// A stored save record read back as the save store reads it: the text of a
// key parsed and read into a record of every field kind.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/json/json_codec.h"
#include "platform/json/json_parse.h"

namespace {

struct Item {
  int32_t id = 0;
  std::string name;
  void Fields(auto& f) { f("id", id)("name", name); }
};

struct Record {
  int32_t level = 0;
  int64_t coins = 0;
  uint8_t lives = 0;
  float volume = 0;
  bool muted = false;
  std::string nickname;
  plat::DateTime lastPlayed;
  std::vector<Item> items;
  std::array<int32_t, 3> slots{};
  std::optional<Item> pinned;
  std::map<int32_t, std::string> decors;
  void Fields(auto& f) {
    f("level", level)("coins", coins)("lives", lives)("volume", volume)("muted", muted)("nickname", nickname);
    f("lastPlayed", lastPlayed)("items", items)("slots", slots)("pinned", pinned)("decors", decors);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  tazzle_fuzz::ShippedSet();
  const auto json = plat::ParseJsonText<plat::Json>(tazzle_fuzz::Text(bytes, size));
  if (!json) return 0;
  Record record;
  if (plat::FromJson(*json, record, "Main")) (void)plat::DumpJson(plat::ToJson(record));
  return 0;
}
