#pragma once
// One cell of the tray board: its look in the level's skin, its selection
// highlight, and what it holds (a pack, a tile item).
#include <cstdint>
#include <memory>

#include "platform/assets/variable.h"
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

class GridComponent final : public plat::Component {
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

 protected:
  void Start() override;
};

}  // namespace Qorv::Loftra
