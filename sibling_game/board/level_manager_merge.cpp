// The merge rule: after a drop, the item types of the dropped cells flow
// between them and their neighbours into the pack that suits each type best;
// then every pack of one type clears.
#include <algorithm>
#include <array>

#include "platform/camera/camera.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_player.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/box_close.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_object.h"
#include "sibling_game/elements/pack_object.h"

namespace Qorv::Loftra {
namespace {

// ShowNumber puts this value into the z of the projected point, so a label stands at one fixed
// depth from the camera however far away the cell is.
constexpr float kTextDepth = 89;
// Added to the world y after the depth change, so it is in world units and not in pixels.
constexpr float kTextRise = 3;
// Lies below the scores that packs of ordinary size can reach: ten foreign items in a dropped cell
// would cost only -1 - 50. The first candidate that qualifies is therefore taken.
constexpr int32_t kNoScore = -999;

bool Among(std::span<GridComponent* const> cells, const GridComponent* cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

void AddOnce(DynamicArray<plat::Ref<GridComponent>>& list, GridComponent* cell) {
  const plat::Ref<GridComponent> ref = cell;
  if (!list.Contains(ref)) list.Add(ref);
}

}  // namespace

// Overwrites the shared gridAroundArray, so a caller must copy what it needs before the next call,
// as CheckGrid does. Cells without a pack, or whose pack is already collecting, are left out. The
// order of the four positions carries over into totalGridAroundArray, where it settles ties
// between equally good packs.
void LevelManager::GetGridAround(const GridComponent& grid) {
  gridAroundArray.Clear();
  posAround.Clear();
  posAround.Add({grid.Col, grid.Row - 1});
  posAround.Add({grid.Col, grid.Row + 1});
  posAround.Add({grid.Col + 1, grid.Row});
  posAround.Add({grid.Col - 1, grid.Row});
  for (const plat::Vec2Int& at : posAround) {
    GridComponent* cell = GetGrid(at);
    if (!cell || !cell->CurrentPack || cell->CurrentPack->IsCollecting) continue;
    gridAroundArray.Add(cell);
  }
}

// Scores every pack in the area for one type: +1 per matching item, -5 per foreign one, starting
// from 1 for a neighbour and -1 for a dropped cell. Three matching items alone give a neighbour 4
// and a dropped cell 2; one foreign item beside them brings the neighbour down to -1. Returns null
// when no pack qualifies.
GridComponent* LevelManager::GetBestGridAroundForType(int32_t index, std::span<GridComponent* const> mainGrid) const {
  GridComponent* best = nullptr;
  int32_t bestScore = kNoScore;
  for (const auto& ref : totalGridAroundArray) {
    GridComponent* cell = ref.Get();
    const PackObject* pack = cell ? cell->CurrentPack.Get() : nullptr;
    if (!pack) continue;
    int32_t score = Among(mainGrid, cell) ? -1 : 1;
    int32_t same = 0;
    for (const SlotInPack& slot : pack->slots) {
      const ItemObject* item = slot.Item.Get();
      if (!item) continue;
      if (item->Index == index) {
        ++score;
        ++same;
      } else {
        score -= 5;
      }
    }
    // A pack with no matching item, or with more than five, is no destination. The strict
    // comparison leaves a tie with the cell that comes first in the area.
    if (same >= 1 && same <= 5 && score > bestScore) {
      best = cell;
      bestScore = score;
    }
  }
  return best;
}

bool LevelManager::Comparison(const ItemPackCalculator& a, const ItemPackCalculator& b) {
  return a.items.Count() > b.items.Count();
}

void LevelManager::SortCalculators() {
  // An insertion sort: a handful of lists, nearly sorted from the last round,
  // and no buffer to allocate as a stable sort would.
  const auto before = [](const ItemPackCalculator& a, const ItemPackCalculator& b) {
    // The type index breaks ties, so lists of equal size have one fixed order.
    return Comparison(a, b) || (!Comparison(b, a) && a.index < b.index);
  };
  for (size_t i = 1; i < items.size(); ++i)
    for (size_t j = i; j > 0 && before(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
}

void LevelManager::CheckGrid(std::span<GridComponent* const> checkGrids) {
  // A cell emptied or cleared by an earlier pass of the same drop has nothing to merge.
  if (std::none_of(checkGrids.begin(), checkGrids.end(), [](const GridComponent* cell) {
        return cell && cell->CurrentPack && !cell->CurrentPack->IsCollecting;
      }))
    return;
  // 1-2. The area: the dropped cells, their types, then their neighbours.
  totalGridAroundArray.Clear();
  // Only types found in the dropped cells are observed. A type that lies solely in neighbouring
  // packs keeps an empty list and starts no move of its own.
  observeType.Clear();
  for (GridComponent* cell : checkGrids)
    if (cell) AddOnce(totalGridAroundArray, cell);
  for (GridComponent* cell : checkGrids) {
    if (!cell) continue;
    if (const PackObject* pack = cell->CurrentPack.Get())
      for (const SlotInPack& slot : pack->slots)
        if (const ItemObject* item = slot.Item.Get(); item && !observeType.Contains(item->Index))
          observeType.Add(item->Index);
    GetGridAround(*cell);
    for (const auto& around : gridAroundArray) AddOnce(totalGridAroundArray, around.Get());
  }

  // 3-4. Gather the area's items of each observed type.
  for (ItemPackCalculator& calculator : items) calculator.items.Clear();
  for (const int32_t type : observeType) {
    auto found = std::find_if(items.begin(), items.end(), [type](const auto& c) { return c.index == type; });
    if (found == items.end()) continue;
    for (const auto& ref : totalGridAroundArray) {
      const GridComponent* cell = ref.Get();
      const PackObject* pack = cell ? cell->CurrentPack.Get() : nullptr;
      if (!pack) continue;
      for (const SlotInPack& slot : pack->slots)
        if (ItemObject* item = slot.Item.Get(); item && item->Index == type) found->items.Add(item);
    }
  }

  // 5. Move the most plentiful type into its best pack, until none can move.
  while (!items.empty()) {
    // Larger counts first, equal counts in type order, so every run sorts alike.
    SortCalculators();
    ItemPackCalculator& c = items.front();
    // The lists are sorted by descending count, so an empty front list means that all the others
    // are empty too.
    if (c.items.Count() == 0) break;
    GridComponent* dest = GetBestGridAroundForType(c.index, checkGrids);
    PackObject* destPack = dest ? dest->CurrentPack.Get() : nullptr;
    if (!destPack) {
      c.items.Clear();
      break;
    }
    // Items already in the destination need no move. Dropping them leaves just the movers, and
    // they do not come back in later rounds.
    c.items.RemoveAll([destPack](const plat::Ref<ItemObject>& item) {
      return !item || item->Parent.pack.Get() == destPack;
    });
    // A copy is walked because c.items shrinks as items are moved. Items beyond the 64th stay in
    // the list for the next round.
    std::array<ItemObject*, 64> movers{};
    const int32_t moverCount = std::min<int32_t>(c.items.Count(), static_cast<int32_t>(movers.size()));
    for (int32_t m = 0; m < moverCount; ++m) movers[static_cast<size_t>(m)] = c.items[m].Get();
    int32_t next = 0;
    // Free slots are filled first, since that displaces nothing. With slots A, A, B, empty and two
    // A movers, the first mover takes the empty slot and the second is left for the swap below.
    for (SlotInPack& slot : destPack->slots) {
      if (next >= moverCount) break;
      if (slot.Item) continue;
      ItemObject* mover = movers[static_cast<size_t>(next++)];
      slot.SetItem(*mover);
      c.items.Remove(mover);
    }
    for (SlotInPack& slot : destPack->slots) {
      if (next >= moverCount) break;
      ItemObject* held = slot.Item.Get();
      if (!held || held->Index == c.index) continue;
      ItemObject* mover = movers[static_cast<size_t>(next++)];
      // The mover's old slot is read before SetItem places it elsewhere, because the displaced
      // item goes there. In the example above, B lands where the second A came from, so a swap
      // changes no pack's item count.
      SlotInPack* former = mover->Parent.Get();
      slot.SetItem(*mover);
      if (former) former->SetItem(*held);
      c.items.Remove(mover);
    }
    // Each round either takes at least one item off a list or clears one, and this is what lets
    // the loop end.
    if (next == 0) c.items.Clear();  // every item of the type already sits in dest
  }

  // 6. Finish: complete packs are counted and clear; the rest settle.
  CountCombo = 0;
  gridCombo.Clear();
  for (const auto& ref : totalGridAroundArray) {
    GridComponent* cell = ref.Get();
    PackObject* pack = cell ? cell->CurrentPack.Get() : nullptr;
    if (!pack) continue;
    if (pack->IsAbleCollect()) {
      pack->IsCollecting = true;
      // CountStrike runs on across drops until a check completes no pack, while CountCombo covers
      // this call alone. If one drop clears one pack and the next clears two, the strike count
      // goes 1, 2, 3: the later packs get StrikeIndex 1 and 2, and the combo is 2.
      CountStrike += 1;
      if (CountStrike > 1) {
        pack->PackCombo = true;
        pack->StrikeIndex = CountStrike - 1;
      }
      gridCombo.Add(cell);
      CountCombo += 1;
    }
    pack->ChildHome();
    // The cell's pack is read again after ChildHome instead of reusing the earlier pointer. A pack
    // that gave away all its items is detached from its cell here.
    if (PackObject* still = cell->CurrentPack.Get(); still && still->IsEmpty()) cell->CurrentPack = {};
  }
  if (CountCombo > 1)
    if (GridComponent* last = gridCombo[gridCombo.Count() - 1].Get()) Combo(CountCombo, last->transform().position());
  // The early return at the top skips this line, so a pass with nothing to merge does not break a
  // running strike.
  if (CountCombo == 0) CountStrike = 0;
}

void LevelManager::ExplosionAround(GridComponent& grid) {
  const plat::Ref<GridComponent> centre = &grid;
  // All five cells are looked up and held as references before the first explosion, because an
  // explosion may change the board. Each reference, the centre included, is tested again before
  // use, and missing neighbours are skipped.
  std::array<plat::Ref<GridComponent>, 5> hit{centre,
                                              GetGrid({grid.Col, grid.Row - 1}),
                                              GetGrid({grid.Col, grid.Row + 1}),
                                              GetGrid({grid.Col + 1, grid.Row}),
                                              GetGrid({grid.Col - 1, grid.Row})};
  for (const auto& ref : hit)
    if (GridComponent* cell = ref.Get(); cell && centre) cell->Explosion(*centre.Get());
}

namespace {

// Shared by strike and combo labels. Without a template nothing is shown; without a camera the
// label stays at the cell's own depth and is only raised.
void ShowNumber(const plat::TemplateRef& text, plat::Camera* camera, int32_t index, plat::Vec3 position) {
  if (!text) return;
  plat::ObjectPool* pool = plat::ObjectPool::FindByTemplate(text);
  // A template without a pool of its own is spawned from the "Main" pool.
  plat::GameObject* object = (pool ? *pool : plat::ObjectPool::Get("Main")).Spawn(text);
  if (!object) return;
  if (StrikeText* label = object->GetComponent<StrikeText>()) label->SetStrike(index);
  plat::Vec3 at = position;
  if (camera) {
    plat::Vec3 screen = camera->WorldToScreenPoint(position);
    // Only the depth changes, so before the rise the label still covers the same screen point as
    // the cell.
    screen.z = kTextDepth;
    at = camera->ScreenToWorldPoint(screen);
  }
  at.y += kTextRise;
  object->transform().SetPosition(at);
  if (plat::TweenPlayer* player = object->GetComponent<plat::TweenPlayer>()) {
    // A pooled label may still carry the state of its last showing, so its tween is stopped and
    // played from the start.
    player->Stop();
    player->RestartForward();
  }
}

}  // namespace

void LevelManager::Strike(int32_t index, plat::Vec3 position) {
  ShowNumber(strikeTextTemplate, Camera.Get(), index, position);
}

// CheckGrid passes the number of packs completed in one call, so the smallest combo it shows is 2.
void LevelManager::Combo(int32_t index, plat::Vec3 position) {
  ShowNumber(comboTextTemplate, Camera.Get(), index, position);
}

}  // namespace Qorv::Loftra
