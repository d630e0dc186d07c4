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
  void DestroyItem();
  // Announces the item to the tile-item goals.
  void CollectEvent();
};

// A tile item is collected (on the event bus).
struct CollectItemTileEvent {
  plat::Ref<ItemOnTileBehaviour> item;
};

class GrassItem final : public ItemOnTileBehaviour {};
class RainBowItem final : public ItemOnTileBehaviour {};
class ToastItemBehavior final : public ItemOnTileBehaviour {
 public:
  plat::TemplateRef objectBread;
  plat::Ref<plat::GameObject> pointSpawn;
};
class ItemTileADS final : public ItemOnTileBehaviour {};

}  // namespace Qorv::Loftra
