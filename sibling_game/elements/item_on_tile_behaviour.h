#pragma once
// A tile item on a cell, and its four kinds. They hold the data the level
// start fills; their damage rules belong to the play of the board.
#include <cstdint>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace plat {
class FeedbackPlayer;
}

namespace Qorv::Loftra {

class GridComponent;

class ItemOnTileBehaviour : public plat::Component {
 public:
  int32_t health = 1;       // damage at which it goes
  bool destroy = false;     // removes itself at that damage
  bool isTakeSpace = false; // blocks its cell for packs
  int32_t Index = 0;        // its tile-item type
  plat::Ref<plat::FeedbackPlayer> explosionPlayer, explosionDestroyPlayer;
  std::vector<plat::Ref<plat::FeedbackPlayer>> changeHealthPlayer;  // entry d - 1 shows damage d
  int32_t currentHealth = 0;  // damage taken
  plat::Ref<GridComponent> Parent;

  int32_t GetData() const { return currentHealth; }
  // Restores saved damage (shown by the look of that damage).
  void ApplyData(int32_t damage);
  // A hit from `from` (the cell itself or a neighbour).
  virtual void Explosion(GridComponent& from, int32_t damage);
  // Its cell was tapped while it holds no pack and no booster is armed.
  virtual void SelectItem() {}
  void DestroyItem();
  // Announces the item to the tile-item goals.
  void CollectEvent();
};

// A tile item is collected (on the event bus).
struct CollectItemTileEvent {
  plat::Ref<ItemOnTileBehaviour> item;
};

// Collected only by a hit from its own cell.
class GrassItem final : public ItemOnTileBehaviour {
 public:
  void Explosion(GridComponent& from, int32_t damage) override;
};

// Every hit puts a fresh pack of the stage on its cell.
class RainBowItem final : public ItemOnTileBehaviour {
 public:
  void Explosion(GridComponent& from, int32_t damage) override;
};

// Every hit sends a bread to the first tile-item goal of its type, which
// counts it on arrival (tile_item_kinds.cpp).
class ToastItemBehavior final : public ItemOnTileBehaviour {
 public:
  static constexpr float kJumpPower = 8;
  static constexpr float kJumpTime = 1;
  static constexpr float kTurnTime = 0.95f;
  static constexpr float kTurn = -2880;

  plat::TemplateRef objectBread;
  plat::Ref<plat::GameObject> pointSpawn;

  void Explosion(GridComponent& from, int32_t damage) override;
};

// Opens after a rewarded ad; no second ad is asked for while its ad shows.
class ItemTileADS final : public ItemOnTileBehaviour {
 public:
  void SelectItem() override;
  bool AdPending() const;

 private:
  bool adPending_ = false;
};

}  // namespace Qorv::Loftra
