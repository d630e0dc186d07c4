#pragma once
// The player's record, shared by the current game and the tray puzzle: the
// level, coins, hearts, the tray puzzle's bonus progress, stars, owned and
// placed decor, and the booster stock. One record is live at a time, the
// value of the PlayerDataVariable asset; it is saved whole under "Main".
#include <cstdint>
#include <string>
#include <vector>

#include "meta/player_record/category_decorate.h"

namespace Qorv::Loftra {

// Stock of one booster: `id` is a BoosterType of the current game or a
// BoosterItem of the tray puzzle.
struct ItemBoosterQuantity {
  int32_t id = 0;
  int32_t count = 0;
  void Fields(auto& f) { f("id", id)("count", count); }
  bool operator==(const ItemBoosterQuantity&) const = default;
};

class PlayerData {
 public:
  int32_t currentLevel = 0;  // the current game's level, 1-based
  int32_t money = 0;         // coins; spenders check before they spend
  int32_t heartCount = 0;    // written through SetHeartCount
  int32_t score = 0;         // the tray puzzle's bonus progress, 0 to 100
  int32_t countStar = 0;
  std::vector<std::string> items;  // owned decor item ids
  DecorMap decors;                 // the item placed per category
  std::vector<ItemBoosterQuantity> Boosters;

  int32_t HeartCount() const { return heartCount; }
  // A loss down to 4 or fewer hearts stamps "EnergyTime" (the start of the
  // refill); the count never goes below 0; the live record announces the change.
  void SetHeartCount(int32_t value);

  // The first stock entry of that booster, or nothing.
  ItemBoosterQuantity* FindBooster(int32_t id);
  const ItemBoosterQuantity* FindBooster(int32_t id) const;

  void Fields(auto& f) {
    f("currentLevel", currentLevel)("money", money)("heartCount", heartCount)("score", score)(
        "countStar", countStar)("items", items)("decors", decors)("Boosters", Boosters);
  }
  bool operator==(const PlayerData&) const = default;
};

}  // namespace Qorv::Loftra
