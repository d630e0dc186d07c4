#include "sibling_game/ui/shell_report.h"

#include "platform/scene/game_object.h"
#include "platform/ui/toggle.h"
#include "services/ads/tray_ads_manager_api.h"
#include "sibling_game/ui/global_canvas.h"

namespace Qorv::Loftra {
namespace {

plat::Json ToggleOf(const plat::Ref<plat::Toggle>& ref) {
  const plat::Toggle* toggle = ref.Get();
  return toggle ? plat::Json(toggle->isOn()) : plat::Json(nullptr);
}

bool Open(const plat::Ref<VeltoEngine::UI::UIElement>& ref) {
  const VeltoEngine::UI::UIElement* panel = ref.Get();
  return panel && panel->gameObject().activeSelf();
}

}  // namespace

plat::Json GlobalCanvasReport() {
  const GlobalCanvas* canvas = GlobalCanvas::InstanceRaw();
  if (!canvas) return nullptr;
  plat::Json report = plat::Json::object();
  const plat::GameObject* cover = canvas->blackPanel.Get();
  report["cover"] = cover && cover->activeSelf();
  report["debugPanel"] = Open(canvas->debugPanel);
  report["boxRate"] = Open(canvas->boxRate);
  report["DebugLog"] = ToggleOf(canvas->ToggleEnableLog);
  report["DebugSandbox"] = ToggleOf(canvas->attributionSandbox);
  report["DevMove"] = ADSManagerAPI::DevMove;
  return report;
}

}  // namespace Qorv::Loftra
