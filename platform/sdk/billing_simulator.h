#pragma once
// The billing service, simulated as a real store's test mode would act. The
// catalogue (kind, price text, decimal price, currency, title per product id)
// comes from a JSON file; a configured id missing from it has no store
// product. Purchases end after a delay with the configured outcome; "ask"
// shows a test purchase sheet ("PurchaseBuy", "PurchaseCancel") above
// everything. A deferred purchase completes after its seconds, or at the next
// run's initialisation. Every completed purchase stays open until the
// listener confirms it, and each initialisation delivers the open ones again;
// a confirmed non-consumable is owned (its receipt present) in every later
// run. The simulator's own state is "billing_state.json" in the data folder,
// written atomically before any callback that depends on it. Every callback
// runs on the main loop.
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/sdk/billing_sdk.h"

namespace plat {
class GameObject;
}

namespace plat::sdk {

class SdkSettings;

enum class SimulatedReceipt { Full, NoPayload, BadPayload, NoJson, NoToken };

struct SimulatedPurchase {
  enum class Outcome { Success, Fail, Pending, PendingRestart, Ask };
  Outcome outcome = Outcome::Success;
  PurchaseFailureReason reason = PurchaseFailureReason::UserCancelled;  // Fail
  double pendingSeconds = 0;                                            // Pending

  // "success", "cancel", "fail:<reason>", "pending:<seconds>", "pending:restart", "ask".
  static std::optional<SimulatedPurchase> Parse(std::string_view text);
};

struct BillingSimulatorSettings {
  std::string catalogFile = "data/sim/billing_catalog.json";
  double initDelay = 0.5;
  std::optional<InitializationFailureReason> initFailure;  // none: the initialisation succeeds
  std::optional<std::string> initMessage;                   // set: the failure comes with this message
  double purchaseDelay = 0.5;
  SimulatedPurchase purchase;
  SimulatedReceipt receipt = SimulatedReceipt::Full;

  // Reads the "billing.*" simulator settings; in a window purchases ask the
  // player unless "billing.purchase" is given.
  static BillingSimulatorSettings From(const SdkSettings& settings, bool windowed);
};

class BillingSimulator final : public IBillingSdk {
 public:
  static constexpr const char* kStateFile = "billing_state.json";
  static constexpr const char* kSheetCanvas = "PurchaseSheet";

  explicit BillingSimulator(BillingSimulatorSettings settings = {});

  void Initialize(std::vector<ProductDefinition> products, BillingListener listener) override;
  bool IsInitialized() const override { return initialized_; }
  const StoreProduct* Product(std::string_view id) const override;
  std::vector<StoreProduct> Products() const override { return products_; }
  void InitiatePurchase(std::string_view id) override;
  void ConfirmPendingPurchase(std::string_view transactionId) override;

  // The frame hook: runs the work due at `realtime`.
  void Pump(double realtime);

  BillingSimulatorSettings& settings() { return settings_; }
  bool sheetShowing() const { return static_cast<bool>(sheet_); }
  // The player's answer on the purchase sheet.
  void AnswerSheet(bool buy);
  // Transaction ids in the order the listener confirmed them (this run).
  const std::vector<std::string>& confirmed() const { return confirmed_; }
  // Completed purchases not yet confirmed, and deferred ones not yet completed.
  std::vector<std::string> OpenTransactions() const;
  std::vector<std::string> DeferredTransactions() const;

  // The receipt of a purchase, nested as the store's: an object with
  // "Payload", whose text holds "json", whose text holds "purchaseToken".
  static std::string Receipt(const std::string& transactionId, const std::string& productId, SimulatedReceipt kind);
  static std::string PurchaseToken(const std::string& transactionId);

 private:
  struct Pending {
    double due;
    std::function<void()> run;
  };
  struct Transaction {
    std::string id;
    std::string product;
  };
  struct State {
    uint64_t nextTransaction = 1;
    std::vector<Transaction> open;      // completed, waiting for confirmation
    std::vector<Transaction> deferred;  // accepted, not yet completed
    std::vector<std::string> owned;     // confirmed non-consumables
  };

  double Now() const;
  void After(double seconds, std::function<void()> run);
  bool LoadCatalog(const std::vector<ProductDefinition>& products);
  void FinishInitialization();
  void FailInitialization(InitializationFailureReason reason, const std::string& message);
  void Resolve(const std::string& id);
  void Fail(const std::string& id, PurchaseFailureReason reason);
  void Defer(const std::string& id, std::optional<double> seconds);
  void CompleteDeferred(const std::string& transactionId);
  void Complete(const std::string& id);
  void Deliver(const Transaction& transaction);
  void Confirm(const std::string& transactionId);
  void ShowSheet(const std::string& id);
  void CloseSheet();
  StoreProduct ProductOrPlaceholder(const std::string& id) const;
  void ReadState();
  void WriteState() const;

  BillingSimulatorSettings settings_;
  BillingListener listener_;
  std::vector<StoreProduct> products_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::optional<std::string> inFlight_;  // the product being bought
  std::vector<Pending> pending_;
  std::vector<std::string> confirmed_;
  State state_;
  Ref<GameObject> sheet_;
};

}  // namespace plat::sdk
