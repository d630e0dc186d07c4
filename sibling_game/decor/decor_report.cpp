/*
 * Builds a JSON snapshot of the decor room from the live scene and the shared selection, without
 * changing either. It finds the room first, then reads edit mode, the selected slot, the previewed
 * item, the piece shown in each slot and the cameras. Absent parts become null, apart from edit
 * mode and the yaw, which fall back to false and 0.
 */
#include "sibling_game/decor/decor_report.h"

#include "platform/assets/asset_database.h"
#include "platform/camera/virtual_camera.h"
#include "platform/scene/game_object.h"
#include "platform/world/world.h"
#include "sibling_game/decor/camera_controller.h"
#include "sibling_game/decor/decor_room_layout.h"
#include "sibling_game/decor/room_decor.h"

namespace Qorv::Tazzle {

plat::Json DecorRoomReport() {
  plat::World* world = plat::World::TryCurrent();
  const RoomDecor* room = world ? world->FindObjectOfType<RoomDecor>() : nullptr;
  if (!room) return nullptr;
  plat::Json report = plat::Json::object();
  const auto editMode = plat::AssetDatabase::Get<plat::BoolVariable>(kDecorEditModeAsset);
  report["editMode"] = editMode && editMode->Value();
  const ItemDecorBehavior* edited = DecorSelection::slotSelecting.Value().Get();
  report["slotSelecting"] = edited ? plat::Json(std::string(Loftra::CategoryDecorateName(edited->category))) : plat::Json();
  const auto& preview = DecorSelection::previewItem.Value();
  report["previewItem"] = preview ? plat::Json(preview->id) : plat::Json();
  plat::Json slots = plat::Json::object();
  for (const auto& entry : room->items) {
    const ItemDecorBehavior* slot = entry.Get();
    if (!slot) continue;
    const int index = slot->ActiveIndex();
    // A slot with no active piece gives -1, which must not reach the cast to size_t; it is
    // reported as null.
    const plat::GameObject* shown = index >= 0 ? slot->config[static_cast<size_t>(index)].Get() : nullptr;
    slots[std::string(Loftra::CategoryDecorateName(slot->category))] = shown ? plat::Json(shown->name()) : plat::Json();
  }
  report["slots"] = std::move(slots);
  const CameraController* camera = world->FindObjectOfType<CameraController>();
  // This is the yaw the controller steers toward, so during the easing the transform can still be
  // at another angle.
  report["cameraYaw"] = camera ? camera->xAxis.Value() : 0.0f;
  const plat::VirtualCamera* live = plat::VirtualCamera::Live();
  report["camera"] = live ? plat::Json(live->gameObject().name()) : plat::Json();
  return report;
}

}  // namespace Qorv::Tazzle
