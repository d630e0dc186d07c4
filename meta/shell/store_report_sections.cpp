/*
 * Reads the shop's and the rating box's live state into JSON for the shell report. Both sections
 * start at the global canvas and follow its panel references, and both give null when the canvas
 * or the panel is missing. Nothing is changed on the way, so a report can be taken at any moment
 * of the flow.
 */
#include "meta/shell/store_report_sections.h"

#include "framework/core/shell_report.h"
#include "framework/ui/velto_group_tab_ngui.h"
#include "meta/shell/global_canvas.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/world/world.h"
#include "services/rating/rate_panel.h"
#include "services/rating/rated_flag.h"
#include "services/store/in_app_manager.h"
#include "services/store/item_in_app_ui.h"

namespace Qorv::Tazzle {
namespace {

plat::Json Shop() {
  const GlobalCanvas* canvas = GlobalCanvas::InstanceRaw();
  const VeltoEngine::UI::UIElement* shop = canvas ? canvas->shopPanel.Get() : nullptr;
  if (!shop) return nullptr;
  plat::Json report = plat::Json::object();
  report["open"] = shop->IsActive();
  const auto* group = shop->GetComponent<VeltoGroupTabNGUI>();
  report["tab"] = group ? plat::Json(group->CurrentTab()) : plat::Json(nullptr);
  // The store is separate from the panel: without an InAppManager this field is null while the
  // rest of the section is still filled.
  const InAppManager* store = InAppManager::InstanceRaw();
  report["store"] = store ? plat::Json{{"initialized", store->IsInitialized()},
                                       {"initializing", store->IsInitializing()},
                                       {"purchaseInProgress", store->m_PurchaseInProgress}}
                          : plat::Json(nullptr);
  plat::Json products = plat::Json::array();
  // Searches the whole world, inactive objects included, so products on hidden pages are listed
  // too; "shown" tells them apart.
  for (const ItemInAppUI* item : plat::World::Current().FindObjectsOfType<ItemInAppUI>(true)) {
    const plat::Text* price = item->textPrice.Get();
    // Null stands for a product without an owned mark, which differs from false, a mark that is
    // off.
    const plat::Toggle* owned = item->toggleNonConsume.Get();
    products.push_back({{"id", item->id},
                        {"price", price ? plat::Json(price->text()) : plat::Json(nullptr)},
                        {"owned", owned ? plat::Json(owned->isOn()) : plat::Json(nullptr)},
                        {"shown", item->gameObject().activeInHierarchy()}});
  }
  report["products"] = std::move(products);
  return report;
}

plat::Json Rate() {
  const GlobalCanvas* canvas = GlobalCanvas::InstanceRaw();
  const VeltoEngine::UI::UIElement* box = canvas ? canvas->boxRate.Get() : nullptr;
  // The RatePanel sits on the same object as the box's UIElement, so the box reference leads to
  // both.
  const Loftra::RatePanel* panel = box ? box->GetComponent<Loftra::RatePanel>() : nullptr;
  if (!panel) return nullptr;
  plat::Json stars = plat::Json::array();
  // An unset star reference counts as not lit, which keeps the array as long as the panel's list
  // of stars.
  for (const plat::Ref<plat::Toggle>& star : panel->stars) stars.push_back(star && star->isOn());
  return {{"open", box->IsActive()},
          {"stars", std::move(stars)},
          {"count", panel->RateStarCount()},
          {"rated", RatedFlag::IsRated()}};
}

}  // namespace

void AddStoreReportSections(VeltoEngine::Core::ShellReport& report) {
  report.Add("shop", Shop);
  report.Add("rate", Rate);
}

}  // namespace Qorv::Tazzle
