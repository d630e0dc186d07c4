/*
 * Spawns the boxes an obstacle holds and later shows them. SpawnHeldBox prepares a pooled box and
 * adds it to the board's activeBox list while it is still inactive; LetOutHeldBox activates it and
 * runs its Init if needed.
 */
#include "board/obstacles/held_box.h"

#include <string>

#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/scene_graph.h"

namespace Qorv::Tazzle {
namespace {

// Held boxes lie across their obstacle's way out.
constexpr plat::Vec3 kHeldBoxEuler{0, 90, 0};

}  // namespace

BoxCoffeeBehavior* SpawnHeldBox(LevelManager& board, const BoxInfo& record, plat::Transform& parent) {
  // The type is checked against the template list before it serves as an index; a bad type gives
  // no template, so nothing is spawned.
  const plat::TemplateRef boxTemplate = IsBoxType(record.typeBox) &&
                                                static_cast<size_t>(record.typeBox) < board.templateBox.size()
                                            ? board.templateBox[static_cast<size_t>(record.typeBox)]
                                            : nullptr;
  plat::GameObject* object = boxTemplate ? plat::ObjectPool::Get("Main").Spawn(boxTemplate) : nullptr;
  BoxCoffeeBehavior* box = object ? object->GetComponent<BoxCoffeeBehavior>() : nullptr;
  if (!box) {
    plat::Log::Error("Obstacle: no box template for box type " + std::to_string(record.typeBox) +
                     "; the box is left out");
    return nullptr;
  }
  object->SetActive(false);
  board.NamePlacedBox(*box);
  plat::Transform& t = object->transform();
  // The parent is set before the local values, which are relative to it. Setting all three clears
  // whatever placement a reused box brings along.
  t.SetParent(&parent, /*world_position_stays=*/false);
  box->SetID(record.colorBox);
  if (record.isHideBox) box->Hide();
  t.SetLocalRotation(plat::Quat::Euler(kHeldBoxEuler));
  t.SetLocalPosition(plat::Vec3::Zero());
  t.SetLocalScale(plat::Vec3::One());
  // Kinematic, so that physics does not move the box while the obstacle places it.
  if (auto* body = object->GetComponent<plat::Rigidbody>()) body->SetKinematic(true);
  board.activeBox.emplace_back(box);
  return box;
}

void LetOutHeldBox(BoxCoffeeBehavior& box) {
  box.gameObject().SetActive(true);
  // A box whose addedSlot is already set is only activated, so Init does not run for it a second
  // time.
  if (!box.addedSlot) box.Init();
}

}  // namespace Qorv::Tazzle
