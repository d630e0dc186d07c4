/*
 * Builds a board cell's look and contents and plays its feedback. Start applies the level's skin;
 * SetTileIndex creates the tile item a cell type calls for, and SetTile builds on it to restore a
 * saved cell with its damage and pack. CurrentPack and Item are the state the other methods work
 * from: they decide whether the cell is empty, what wobbles and what a hit reaches.
 */
#include "sibling_game/elements/grid_component.h"

#include <string>

#include "framework/fx/selection_desk.h"
#include "platform/fx/feedback_player.h"
#include "platform/fx/spring_animator.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/level_data/game_config.h"
#include "sibling_game/elements/item_on_tile_behaviour.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/save/table_save.h"

namespace Qorv::Loftra {
namespace {

void Play(const plat::Ref<plat::FeedbackPlayer>& player) {
  if (plat::FeedbackPlayer* p = player.Get()) p->PlayFeedbacks();
}

}  // namespace

void GridComponent::Start() {
  const auto config = GameConfig::Instance();
  const LevelManager* board = LevelManager::Instance();
  if (config && board) {
    const auto skin = static_cast<size_t>(LevelManager::SkinIndex(board->LevelNumber()));
    // A negative skin index turns into a huge size_t in the cast, so this one bound check rejects
    // it as well; the cell then keeps the material it has.
    if (plat::Renderer* renderer = gridRender.Get(); renderer && skin < config->gridMaterial.size()) {
      renderer->SetSharedMaterial(config->gridMaterial[skin]);
      if (SelectionDesk* desk = renderer->GetComponent<SelectionDesk>()) {
        // The desk holds a material of its own, so it needs the skin too, and before Init runs.
        desk->deskMaterial = config->gridMaterial[skin];
        desk->Init();
      }
    }
  }
  DeSelect();
}

bool GridComponent::IsEmpty() const {
  if (CurrentPack) return false;
  // A tile item that does not take the space leaves the cell free for a pack.
  if (const ItemOnTileBehaviour* item = Item.Get(); item && item->isTakeSpace) return false;
  return gameObject().activeInHierarchy();
}

bool GridComponent::IsCollecting() const {
  const PackObject* pack = CurrentPack.Get();
  return pack && pack->IsCollecting;
}

void GridComponent::Select() {
  // The flag makes repeated calls harmless: the feedback plays once until DeSelect clears it.
  if (IsSelected) return;
  IsSelected = true;
  Play(tweenSelect);
  if (CurrentPack) Spring();
}

void GridComponent::DeSelect() {
  if (!IsSelected) return;
  IsSelected = false;
  Play(tweenDeselect);
}

void GridComponent::Spring() {
  const PackObject* pack = CurrentPack.Get();
  plat::SpringAnimator* spring = pack ? pack->springComponent.Get() : nullptr;
  if (!spring) return;
  const plat::Vec2 turn = plat::Random::InsideUnitCircle();
  // The random point has two components, so y also serves as z: (0.6, -0.3) gives the velocity
  // (0.6, -0.3, -0.3).
  spring->AddRotationVelocity({turn.x, turn.y, turn.y});
}

void GridComponent::SetTileIndex(int32_t index) {
  const auto config = GameConfig::Instance();
  // The sign is tested before the cast, so a negative index ends in the warning and not in a
  // lookup.
  if (!config || index < 0 || static_cast<size_t>(index) >= config->tiles.size()) {
    plat::Log::Warning("GridComponent: cell type " + std::to_string(index) + " is unknown");
    return;
  }
  const TypeTiles& type = config->tiles[static_cast<size_t>(index)];
  // A type without an item is an ordinary plain cell, hence no warning.
  if (!type.haveItem) return;
  const ItemOnTiles* entry = config->FindItemTile(type.nameItem);
  plat::TemplateRef itemTemplate = entry ? plat::TemplateLibrary::Find(entry->template_) : nullptr;
  plat::GameObject* anchor = parentItem.Get();
  if (!itemTemplate || !anchor) {
    plat::Log::Warning("GridComponent: no tile item \"" + type.nameItem + "\" to put on " + gameObject().name());
    return;
  }
  plat::GameObject* object = plat::Instantiate(itemTemplate, &anchor->transform());
  object->transform().SetLocalPosition(plat::Vec3::Zero());
  ItemOnTileBehaviour* item = object->GetComponent<ItemOnTileBehaviour>();
  if (!item) return;
  item->Index = entry->IndexID;
  // Cell and item point at each other, so both links are set together.
  item->Parent = this;
  Item = item;
}

void GridComponent::SetTile(const TileInfo& tile, int32_t index) {
  // The item has to exist before the saved data can be applied to it, so the type builds it first.
  if (tile.haveItemTile) {
    SetTileIndex(index);
    if (ItemOnTileBehaviour* item = Item.Get()) item->ApplyData(tile.data);
  }
  if (tile.slot.empty()) return;
  LevelManager* board = LevelManager::InstanceRaw();
  PackObject* pack = board ? board->SpawnPackWithID(tile.slot) : nullptr;
  if (!pack) return;
  // Parent first: the rotation and position that follow are local to this cell, with the pack
  // resting 0.1 above its origin.
  pack->transform().SetParent(&transform(), false);
  pack->transform().SetLocalRotation(plat::Quat::Identity());
  pack->transform().SetLocalPosition({0, 0.1f, 0});
  pack->CurrentParent = &gameObject();
  CurrentPack = pack;
}

void GridComponent::Collect() { Play(collectPlayer); }

void GridComponent::Explosion(GridComponent& from) {
  // Only a tile item is hit here. A cell holding just a pack takes no damage and plays nothing.
  ItemOnTileBehaviour* item = Item.Get();
  if (!item) return;
  item->Explosion(from, 1);
  Play(explosionPlayer);
}

void GridComponent::Drop() { Play(dropPlayer); }
void GridComponent::ExplosionCash() { Play(explosionCash); }

}  // namespace Qorv::Loftra
