/*
 * Supplies the shell's share of three framework lists: builders for the bootstrap scene's objects,
 * the keys the save report covers, and the panels that can be opened by name. An object builder is
 * a lambda that gets the game object to fill with components. A panel opener pairs a readiness
 * test with the opening itself, and the tests look up the canvas, home screen and transition on
 * each call instead of keeping pointers to them.
 */
#include "meta/shell/shell_objects.h"

#include "framework/core/bootstrap_objects.h"
#include "framework/core/panel_openers.h"
#include "framework/core/save_report.h"
#include "meta/daily_reward/box_daily_reward.h"
#include "meta/daily_reward/daily_reward_save.h"
#include "meta/player_record/energy_time.h"
#include "meta/settings/language_setting.h"
#include "meta/settings/loftra_panel_setting.h"
#include "meta/settings/sound_objects.h"
#include "meta/tutorial/tutorial_decor.h"
#include "meta/shell/game_manager.h"
#include "meta/shell/global_canvas.h"
#include "meta/shell/global_canvas_layout.h"
#include "meta/shell/home_scene.h"
#include "meta/shell/home_scene_layout.h"
#include "meta/shell/launch_layout.h"
#include "meta/shell/player_record_store.h"
#include "meta/shell/shop_products.h"
#include "meta/shell/store_panels.h"
#include "meta/shell/transition_loading.h"
#include "platform/world/world.h"
#include "services/rating/rated_flag.h"
#include "services/store/granted_transactions.h"
#include "services/store/in_app_manager.h"

namespace Qorv::Tazzle {

// Null products mean a shell without a store: the canvas builder then gets a null pointer and no
// InAppManager is added. The two builders that use the products capture the shared pointer, so the
// data lives as long as they do.
void AddShellObjects(VeltoEngine::Core::BootstrapObjects& objects, ShellStart start,
                     std::shared_ptr<const StoreProducts> products) {
  objects.Add("GameManager", [](plat::GameObject& object) {
    object.AddComponent<GameManager>()->BindAssets();
    // Installed with the game manager, so it is set up even when there are no products.
    InstallShellPurchaseHandOff();
  });
  objects.Add("GlobalCanvas", [products](plat::GameObject& object) { BuildGlobalCanvas(object, products.get()); });
  objects.Add("TransitionLoading", [](plat::GameObject& object) { BuildTransitionLoading(object); });
  if (start == ShellStart::kLaunch)
    objects.Add("LoadingScene", [](plat::GameObject& object) { BuildLoadingScene(object); });
  AddSoundObjects(objects);
  if (!products) return;
  objects.Add("InAppManager", [products](plat::GameObject& object) {
    plat::DontDestroyOnLoad(&object);
    ConfigureInAppManager(*object.AddComponent<InAppManager>(), *products);
  });
}

void RegisterShellScenes(plat::World& world) { RegisterHomeScene(world); }

void AddShellSaveKeys(VeltoEngine::Core::SaveReport& report) {
  for (const char* key : {kPlayerRecordKey, kVibrateKey, kSoundKey, kMusicKey, kCoinFreeTimeKey, Loftra::kEnergyTimeKey,
                          kLanguageKey, GrantedTransactions::kKey})
    report.AddSaveKey(key);
  for (const char* key : {kSaveDailyRewardKey, kSaveDailyRewardTimeKey, kFirstTimeReceiveDailyRewardKey})
    report.AddSaveKey(key);
  // These go in as int preferences, apart from the save keys above.
  for (const char* key : {RatedFlag::kKey, kAttributionSandboxPreference, kAutomationPreference, kSessionPreference,
                          Loftra::kTutorialDecorPreference})
    report.AddIntPreference(key);
}

void AddShellPanels(VeltoEngine::Core::PanelOpeners& openers) {
  openers.Add(
      "daily",
      [] {
        // A missing transition counts as no switch running, so only the box and the home screen
        // must exist.
        const TransitionLoading* transition = TransitionLoading::InstanceRaw();
        return BoxDailyReward::Find() && HomeScene::InstanceRaw() && !(transition && transition->IsSwitching());
      },
      [] {
        if (BoxDailyReward* box = BoxDailyReward::Find()) box->Show();
      });
  // The store's panels open once the global canvas hears its events.
  const auto canvasUp = [] {
    // An existing canvas is not enough; it must also be active and enabled before the shop event
    // is raised.
    const GlobalCanvas* canvas = GlobalCanvas::InstanceRaw();
    return canvas && canvas->IsActiveAndEnabled();
  };
  openers.Add("shop", canvasUp, OpenShopPanel);
  openers.Add("rate", canvasUp, OpenRatePanel);
  openers.Add(
      "settings",
      [] {
        const TransitionLoading* transition = TransitionLoading::InstanceRaw();
        return HomeScene::InstanceRaw() && plat::World::Current().FindObjectOfType<Loftra::PanelSetting>(true) &&
               !(transition && transition->IsSwitching());
      },
      [] {
        // The search takes in inactive objects, as the readiness test does, because a closed panel
        // may be inactive. Without a panel, or without a UIElement on it, nothing opens.
        auto* panel = plat::World::Current().FindObjectOfType<Loftra::PanelSetting>(true);
        if (auto* element = panel ? panel->GetComponent<VeltoEngine::UI::UIElement>() : nullptr) element->Show();
      });
}

}  // namespace Qorv::Tazzle
