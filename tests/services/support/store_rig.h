#pragma once
// A run of the store against the billing simulator: the shipped catalogue,
// no delays unless asked, the attribution component started, an analytics
// logger that sends, and a hand-off that saves what it grants under "Coins"
// and "Boosters" of the default save file, as the shell's claim leaves the
// record saved. Restart() ends the run and starts the next on the same data.
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/attribution_sdk.h"
#include "platform/storage/save_store.h"
#include "services/store/in_app_manager.h"
#include "services/store/item_in_app_ui.h"
#include "services/store/purchase_hand_off.h"
#include "services/support/service_world.h"
#include "support/ready_analytics.h"

namespace Qorv::Tazzle::testing {

using Services::testing::ServiceWorld;
// Simulator settings of a run, "billing.purchase" -> "cancel".
using Sims = std::vector<std::pair<const char*, const char*>>;

struct StoreProductSpec {
  const char* id;
  plat::sdk::ProductType type;
  int32_t coins;
};

inline const std::vector<StoreProductSpec>& DefaultProducts() {
  static const std::vector<StoreProductSpec> products = {
      {"coins_500", plat::sdk::ProductType::Consumable, 500},
      {"coins_1200", plat::sdk::ProductType::Consumable, 1200},
      {"premium_pack", plat::sdk::ProductType::NonConsumable, 2000},
      {"not_in_catalogue", plat::sdk::ProductType::Consumable, 10},
  };
  return products;
}

inline int32_t SavedCoins() { return plat::SaveStore::Load("Coins", int32_t{0}); }

class StoreRig {
 public:
  explicit StoreRig(std::initializer_list<Sims::value_type> sims = {}) { Start(Sims(sims)); }
  StoreRig(const StoreRig&) = delete;
  StoreRig& operator=(const StoreRig&) = delete;

  // `configure` runs on the manager before the store starts.
  void Start(const Sims& sims = {}, const std::function<void(InAppManager&)>& configure = {}) {
    buttons_.clear();
    world_.reset();
    plat::sdk::SdkSettings settings = Services::testing::TestSettings();
    settings.SetSimulator("billing.catalog", TAZZLE_SOURCE_DIR "/data/sim/billing_catalog.json");
    settings.SetSimulator("billing.init_delay", "0");
    settings.SetSimulator("billing.purchase_delay", "0");
    for (const auto& [key, value] : sims) settings.SetSimulator(key, value);
    world_ = std::make_unique<ServiceWorld>(std::move(settings));
    world_->ReadyTracker();
    world_->world.CreateGameObject("AttributionSdk")->AddComponent<plat::sdk::AttributionSdkComponent>();
    granted.clear();
    rows.clear();
    PurchaseHandOff handOff;
    handOff.claim = [this](std::span<const ItemWithQuantity> lines, std::string_view placement) {
      for (const ItemWithQuantity& line : lines) {
        const char* key = line.isBooster ? "Boosters" : "Coins";
        plat::SaveStore::Save(key, plat::SaveStore::Load(key, int32_t{0}) + line.quantity);
        granted.push_back(std::string(placement) + ":" + std::to_string(line.quantity));
      }
    };
    handOff.showRewards = [this](std::span<const RewardInfo> shown) {
      for (const RewardInfo& row : shown) rows.push_back(row.item);
    };
    PurchaseHandOff::Install(std::move(handOff));
    plat::GameObject* object = world_->world.CreateGameObject("InAppManager");
    manager_ = object->AddComponent<InAppManager>();
    for (const StoreProductSpec& spec : DefaultProducts()) {
      manager_->products.push_back({spec.id, "", "cfg-" + std::string(spec.id), spec.type});
      ItemIconWithQuantity line;
      line.item.quantity = spec.coins;
      manager_->productRewards[spec.id] = {line};
      auto* button = world_->world.CreateGameObject(std::string("IAP_") + spec.id)->AddComponent<ItemInAppUI>();
      button->id = spec.id;
      button->rewards = {line};
      button->onPurchaseSuccessEvent = [this, id = std::string(spec.id)] { events.push_back("success " + id); };
      button->onPurchaseFailedEvent = [this, id = std::string(spec.id)] { events.push_back("failed " + id); };
      buttons_.emplace_back(spec.id, button);
    }
    if (configure) configure(*manager_.Get());
    Frames(2);  // the store initialises
  }

  void Frames(int n) { world_->Frames(n); }
  void Run(double seconds) { world_->Run(seconds); }

  ItemInAppUI& Button(std::string_view id) {
    for (auto& [name, button] : buttons_)
      if (name == id) return *button.Get();
    throw std::out_of_range(std::string(id));
  }
  void Tap(std::string_view id) { Button(id).Purchase(); }

  InAppManager& manager() { return *manager_.Get(); }
  plat::sdk::BillingSimulator& billing() { return world_->sdk().billingSimulator(); }
  plat::sdk::AnalyticsSimulator& analytics() { return world_->analytics(); }
  plat::sdk::AttributionSimulator& attribution() { return world_->sdk().attributionSimulator(); }
  ServiceWorld& service() { return *world_; }

  // "click <id>" and "result <id> <action> <error>" of the iap_track events.
  std::vector<std::string> IapEvents() {
    std::vector<std::string> out;
    for (const plat::sdk::AnalyticsCall& call : analytics().calls()) {
      if (call.name != "iap_track") continue;
      const std::string action = plat::test::Parameter(call, "action_name");
      const std::string product = plat::test::Parameter(call, "product_id");
      if (action == "click_button_iap") out.push_back("click " + product);
      else out.push_back(action + " " + product + " [" + plat::test::Parameter(call, "error_message") + "]");
    }
    return out;
  }

  std::vector<std::string> granted;  // "placement:quantity", this run
  std::vector<std::string> rows;     // reward rows shown, this run
  std::vector<std::string> events;   // the buttons' success and failure events, this run

 private:
  std::unique_ptr<ServiceWorld> world_;
  plat::Ref<InAppManager> manager_;
  std::vector<std::pair<std::string, plat::Ref<ItemInAppUI>>> buttons_;
};

}  // namespace Qorv::Tazzle::testing
