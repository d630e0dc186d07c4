#pragma once
// One cell of the tray board: its look in the level's skin, its selection
// highlight, and what it holds (a pack, a tile item).
#include <cstdint>
#include <memory>

#include "platform/assets/variable.h"
#include "platform/events/signal.h"
#include "platform/input/mouse_handler.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace plat {
class FeedbackPlayer;
class Renderer;
class TweenPlayer;
}  // namespace plat

class SelectionDesk;

namespace Qorv::Loftra {

class ItemOnTileBehaviour;
class PackObject;
struct TileInfo;

class GridComponent final : public plat::Component, public plat::MouseHandler {
 public:
  plat::Ref<plat::FeedbackPlayer> tweenSelect, tweenDeselect, dropPlayer, explosionPlayer, explosionRocketPlayer,
      explosionCash, collectPlayer, pressPlayer;
  plat::Ref<plat::GameObject> parentItem;  // anchor of its pack and tile item
  plat::Ref<plat::Renderer> gridRender;    // carries a SelectionDesk
  std::shared_ptr<plat::BoolGameEvent> hammerEvent;
  plat::TemplateRef templateHammer;
  std::shared_ptr<plat::BoolVariable> allowSwap;

  plat::Ref<PackObject> CurrentPack;
  plat::Ref<ItemOnTileBehaviour> Item;
  int32_t Row = 0;
  int32_t Col = 0;
  bool IsSelected = false;
  bool allowHammer = false;
  bool isSwapping = false;

  static inline plat::Ref<GridComponent> gridSelectFirst;
  static constexpr float kLiftTime = 0.2f;
  static constexpr float kExchangeTime = 0.4f;
  static constexpr float kHammerSmashDelay = 0.5f;
  static constexpr float kHammerReleaseDelay = 0.51f;
  static constexpr float kHammerLife = 2;
  static constexpr int32_t kSmashDamage = 999;

  // No pack, no tile item that takes the space, and an active cell (a hole never is empty).
  bool IsEmpty() const;
  bool IsCollecting() const;

  void Select();
  void DeSelect();
  // Wobbles the cell's pack by a random turn.
  void Spring();

  // A fresh cell of type `index`: its tile item when the type has one.
  void SetTileIndex(int32_t index);
  // A restored cell of type `index`: the tile item its type decides, with the
  // saved damage, and the saved pack.
  void SetTile(const TileInfo& tile, int32_t index);

  void Collect();
  void Drop();
  // A hit from a clearing pack on `from`: the tile item here takes damage 1.
  void Explosion(GridComponent& from);
  void ExplosionCash();

  // ---- Boosters (grid_component_boosters.cpp).
  // A tap: the armed booster, else a wobble of the pack, else the tile item.
  void OnMouseDown() override;
  void HammerEvent(bool value) { allowHammer = value; }
  // The swap was turned on or off; off cancels a selection not yet exchanged.
  void SwapBooster();
  // Smashes what stands here: a tile item takes 999, a pack goes at once.
  void ExplosionRocket();
  void RemoveDirtyCheck();
  // A second swap tap is lifting its pack: taps do nothing for the swap until the exchange.
  static bool SwapExchanging() { return static_cast<bool>(swapSecond_); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Hammer();
  void SwapTap(PackObject& pack);
  static void Exchange(const plat::Ref<GridComponent>& first, const plat::Ref<GridComponent>& second);

  static inline plat::Ref<GridComponent> swapSecond_;  // the second cell, until the exchange
  plat::Subscription hammerListen_;
  plat::Subscription swapListen_;
};

}  // namespace Qorv::Loftra
