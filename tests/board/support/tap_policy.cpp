#include "board/support/tap_policy.h"

#include <algorithm>

#include "board/board_pointer.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_bar.h"
#include "board/elements/slot_conveyor.h"
#include "board/level_manager.h"
#include "platform/camera/camera.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"

namespace Qorv::Tazzle::testing {
namespace {

constexpr size_t kFrontCupsSeen = 4;
// How far from a box's middle towards its corners the other tap points lie.
constexpr float kCornerShare = 0.6f;

// Where a player would tap a box that is out, free and settled: its middle,
// else a point towards one of its corners, whichever the tap ray meets first.
// A box partly behind another can still be tapped where it shows.
std::optional<plat::Vec2> TapPointOf(const LevelManager& board, const BoxCoffeeBehavior& box) {
  if (!box.gameObject().activeInHierarchy() || !box.IsActive || box.IsMoving) return std::nullopt;
  const plat::Collider* collider = box.GetComponent<plat::Collider>();
  const plat::Camera* camera = plat::Camera::main();
  if (!collider || !collider->enabled() || !camera) return std::nullopt;
  const plat::Bounds bounds = collider->bounds();
  const plat::Vec3 c = bounds.center;
  const plat::Vec3 e = bounds.extents * kCornerShare;
  const plat::Vec3 aims[] = {c, c + plat::Vec3{e.x, 0, e.z}, c + plat::Vec3{-e.x, 0, e.z}, c + plat::Vec3{e.x, 0, -e.z},
                             c + plat::Vec3{-e.x, 0, -e.z}};
  for (const plat::Vec3& aim : aims) {
    const plat::Vec3 screen = camera->WorldToScreenPoint(aim);
    const plat::Vec2 point{screen.x, screen.y};
    const auto hit = TapRay(point, board.maskBox);
    if (hit && hit->gameObject() && hit->gameObject()->GetComponentInParent<BoxCoffeeBehavior>() == &box) return point;
  }
  return std::nullopt;
}

}  // namespace

BoardView Look(const LevelManager& board) {
  BoardView view;
  for (const auto& boxRef : board.activeBox) {
    const BoxCoffeeBehavior* box = boxRef.Get();
    if (!box) continue;
    if (auto point = TapPointOf(board, *box))
      view.boxes.push_back({*point, box->IsHiding ? std::nullopt : std::optional(box->GetID()),
                            box->transform().position().y});
  }
  for (const auto& slotRef : board.SlotConveyor) {
    const CoffeeItem* cup = slotRef ? slotRef->CoffeeItem() : nullptr;
    if (!cup || view.frontCups.size() == kFrontCupsSeen) break;
    view.frontCups.push_back(cup->GetID());
  }
  for (const auto& slotRef : board.posSlot) {
    const SlotBar* slot = slotRef.Get();
    if (!slot || slot->IsLock) continue;
    const BoxCoffeeBehavior* box = slot->BoxCoffeeBehavior();
    if (!box) {
      ++view.freeSlots;
    } else if (box->CountEmpty() > 0) {
      view.served.insert(box->GetID());
    }
  }
  return view;
}

// The policy: serve the line front first, from a box of its colour, and keep
// one bar slot spare for it while taking boxes for the cups behind it. When
// no box shows the front cup's colour, uncover what might: a hidden box, else
// the box on top.
std::optional<plat::Vec2> ChooseTap(const BoardView& view) {
  auto boxOf = [&view](int32_t colour) -> std::optional<plat::Vec2> {
    for (const auto& box : view.boxes)
      if (box.colour == colour) return box.point;
    return std::nullopt;
  };
  if (view.boxes.empty() || view.frontCups.empty() || view.freeSlots == 0) return std::nullopt;
  const int32_t front = view.frontCups.front();
  if (!view.served.count(front)) {
    if (auto point = boxOf(front)) return point;
  }
  if (view.freeSlots >= 2) {
    for (int32_t colour : view.frontCups)
      if (!view.served.count(colour))
        if (auto point = boxOf(colour)) return point;
  }
  if (view.served.count(front)) return std::nullopt;  // the line flows: wait
  for (const auto& box : view.boxes)
    if (!box.colour) return box.point;
  const auto top = std::max_element(view.boxes.begin(), view.boxes.end(),
                                    [](const auto& a, const auto& b) { return a.height < b.height; });
  return top->point;
}

}  // namespace Qorv::Tazzle::testing
