#include "sibling_game/manager/tray_report.h"

#include "platform/json/json_codec.h"
#include "sibling_game/manager/game_manager.h"
#include "sibling_game/ui/shell_report.h"

namespace Qorv::Loftra {
namespace {

plat::Json Hearts(const GameManager& manager) {
  plat::Json hearts = plat::Json::object();
  hearts["heartCount"] = manager.playerData->Value().heartCount;
  hearts["EnergyTime"] = plat::ToJson(manager.EnergyTime);
  hearts["countDownEnergy"] = manager.countDownEnergy->Value();
  return hearts;
}

}  // namespace

plat::Json TrayReport() {
  const GameManager* manager = GameManager::InstanceRaw();
  if (!manager || !manager->IsBound()) return nullptr;
  plat::Json tray = plat::Json::object();
  tray["currentLevel"] = manager->currentLevel->Value();
  tray["currentStageIndex"] = manager->currentStageIndex->Value();
  tray["hearts"] = Hearts(*manager);
  tray["globalCanvas"] = GlobalCanvasReport();
  return tray;
}

}  // namespace Qorv::Loftra
