/*
 * Acts out a store's purchase cycle against a JSON catalogue. Delayed work goes into a queue with
 * a due time and Pump runs what has come due, so InitiatePurchase returns before its outcome is
 * reported. A purchase goes from in flight to open, either directly or by way of deferred, and
 * leaves the open list once it is confirmed. The lists and the transaction counter are saved as
 * they change and read back when initialisation finishes, which is how unconfirmed purchases come
 * round again. Initialize has to succeed before a purchase can start, and nothing queued moves
 * unless Pump is called.
 */
#include "platform/sdk/billing_simulator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/json/json.h"
#include "platform/json/json_parse.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/due_work.h"
#include "platform/sdk/sdk_panels.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/storage/data_file.h"
#include "platform/storage/file_io.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"

namespace plat::sdk {
namespace {

// These arrays are indexed by the enum's numeric value, so their order must match the declarations
// in billing_sdk.h. UserCancelled has the value 4, for instance, and its name must stay at index
// 4.
constexpr std::string_view kProductTypeNames[] = {"consumable", "non_consumable", "subscription"};
constexpr std::string_view kFailureNames[] = {"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
                                              "SignatureInvalid",      "UserCancelled",           "PaymentDeclined",
                                              "DuplicateTransaction",  "Unknown"};
constexpr std::string_view kInitFailureNames[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};

// The index of the matching name becomes the enum value. The comparison is exact, including case,
// and an unknown name gives nullopt.
template <typename E, size_t N>
std::optional<E> ParseName(const std::string_view (&names)[N], std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

// Accepts a number only when it uses up the whole text: "2.5" gives 2.5, while "2.5s" is refused
// because parsing stops before the "s". The finiteness test is needed because from_chars also
// reads "inf" and "nan".
std::optional<double> ParseSeconds(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
    return std::nullopt;
  return value;
}

// Without a precision, to_chars writes the shortest digits that read back as the same double, so
// 0.99 becomes "0.99" and 5.0 becomes "5". The fixed format keeps exponents out of the price.
std::string DecimalText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

// Gives null both for a missing member and for one that is not text. The pointer refers into the
// object, so it must not outlive the parsed document.
const std::string* TextMember(const Json& object, std::string_view key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

}  // namespace

std::string_view ProductTypeName(ProductType type) { return kProductTypeNames[static_cast<size_t>(type)]; }
std::optional<ProductType> ParseProductType(std::string_view name) {
  return ParseName<ProductType>(kProductTypeNames, name);
}
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
  return kFailureNames[static_cast<size_t>(reason)];
}
std::optional<PurchaseFailureReason> ParsePurchaseFailureReason(std::string_view name) {
  return ParseName<PurchaseFailureReason>(kFailureNames, name);
}
std::string_view InitializationFailureReasonName(InitializationFailureReason reason) {
  return kInitFailureNames[static_cast<size_t>(reason)];
}
std::optional<InitializationFailureReason> ParseInitializationFailureReason(std::string_view name) {
  return ParseName<InitializationFailureReason>(kInitFailureNames, name);
}

std::optional<SimulatedPurchase> SimulatedPurchase::Parse(std::string_view text) {
  using O = Outcome;
  if (text == "success") return SimulatedPurchase{O::Success};
  if (text == "cancel") return SimulatedPurchase{O::Fail, PurchaseFailureReason::UserCancelled};
  if (text == "ask") return SimulatedPurchase{O::Ask};
  // This has to come before the "pending:" prefix test, which would otherwise hand "restart" to
  // ParseSeconds and refuse it.
  if (text == "pending:restart") return SimulatedPurchase{O::PendingRestart};
  if (text.starts_with("fail:")) {
    if (const auto reason = ParsePurchaseFailureReason(text.substr(5))) return SimulatedPurchase{O::Fail, *reason};
    return std::nullopt;
  }
  // "pending:30" leaves "30" after the eight prefix characters and gives 30 seconds. The reason
  // only fills its place in the initialiser, since Resolve reads it for Fail alone.
  if (text.starts_with("pending:")) {
    if (const auto seconds = ParseSeconds(text.substr(8)))
      return SimulatedPurchase{O::Pending, PurchaseFailureReason::Unknown, *seconds};
  }
  return std::nullopt;
}

BillingSimulatorSettings BillingSimulatorSettings::From(const SdkSettings& settings, bool windowed) {
  BillingSimulatorSettings s;
  s.catalogFile = settings.SimPath("billing.catalog", s.catalogFile).string();
  s.initDelay = settings.SimNumber("billing.init_delay", s.initDelay);
  s.purchaseDelay = settings.SimNumber("billing.purchase_delay", s.purchaseDelay);
  const auto bad = [&settings](std::string_view key) {
    Log::Warning("settings: " + settings.source + ": \"simulators." + std::string(key) +
                 "\" names none of its choices; the default is kept");
  };
  // "fail:AppNotKnown" is cut after five characters and looked up by name. Any other text that is
  // not "ok" is reported and leaves initFailure empty, so the initialisation is not made to fail.
  if (const std::string init = settings.SimText("billing.init", "ok"); init != "ok") {
    const auto reason = init.starts_with("fail:") ? ParseInitializationFailureReason(init.substr(5)) : std::nullopt;
    if (reason) s.initFailure = reason;
    else bad("billing.init");
  }
  // Being set matters here even when the text is empty, because FailInitialization chooses the
  // callback by whether initMessage has a value.
  if (settings.HasSimulator("billing.init_message")) s.initMessage = settings.SimText("billing.init_message", "");
  // The window's default goes in first so that a valid "billing.purchase" replaces it. A malformed
  // one leaves Ask in a window and Success elsewhere.
  if (windowed) s.purchase.outcome = SimulatedPurchase::Outcome::Ask;
  if (settings.HasSimulator("billing.purchase")) {
    if (const auto purchase = SimulatedPurchase::Parse(settings.SimText("billing.purchase", ""))) s.purchase = *purchase;
    else bad("billing.purchase");
  }
  // The chosen index is cast straight to SimulatedReceipt, so this list must keep the enum's
  // order; "no_json" at index 3 is NoJson.
  s.receipt = static_cast<SimulatedReceipt>(
      settings.SimChoice("billing.receipt", {"full", "no_payload", "bad_payload", "no_json", "no_token"}, 0));
  return s;
}

BillingSimulator::BillingSimulator(BillingSimulatorSettings settings) : settings_(std::move(settings)) {}

// With no current world the clock reads 0, so work queued then is due at its bare delay.
double BillingSimulator::Now() const {
  const World* world = World::TryCurrent();
  return world ? world->time().realtime : 0.0;
}

// Nothing runs inside this call. Even a delay of 0 waits for Pump, which keeps listener callbacks
// out of the game's own call to Initialize or InitiatePurchase.
void BillingSimulator::After(double seconds, std::function<void()> run) {
  pending_.push_back({Now() + seconds, std::move(run)});
}

void BillingSimulator::Pump(double realtime) {
  if (pending_.empty()) return;
  // The loop walks the result of TakeDue and not pending_ itself, because the work it runs can
  // call After and grow pending_ meanwhile.
  for (Pending& p : TakeDue(pending_, realtime)) p.run();
}

// The pointer refers into products_, which is not refilled once initialized_ is set, so it stays
// valid for the simulator's life. Confirm may still change the product's receipt fields behind it.
const StoreProduct* BillingSimulator::Product(std::string_view id) const {
  if (!initialized_) return nullptr;
  const auto it = std::find_if(products_.begin(), products_.end(), [id](const StoreProduct& p) { return p.id == id; });
  return it == products_.end() ? nullptr : &*it;
}

// ---- state ----

void BillingSimulator::ReadState() {
  // Resetting first means that a missing or unreadable file leaves empty lists and a counter of 1.
  state_ = {};
  const std::optional<std::string> text = DataFile::Read(kStateFile);
  if (!text) return;
  const std::optional<Json> json = ParseJsonText<Json>(*text);
  if (!json || !json->is_object()) {
    Log::Warning("billing simulator: " + std::string(kStateFile) + " does not read; the store starts empty");
    return;
  }
  // A stored 0 is raised to 1, and a negative number or a text leaves the default of 1.
  if (const auto it = json->find("next_transaction"); it != json->end() && it->is_number_unsigned())
    state_.nextTransaction = std::max<uint64_t>(1, it->get<uint64_t>());
  const auto readList = [&json](std::string_view key, std::vector<Transaction>& out) {
    const auto it = json->find(key);
    if (it == json->end() || !it->is_array()) return;
    // A malformed entry is dropped alone and the rest of the list is kept. The next WriteState
    // then saves the list without it.
    for (const Json& entry : *it) {
      if (!entry.is_object()) continue;
      const std::string* id = TextMember(entry, "transaction");
      const std::string* product = TextMember(entry, "product");
      if (id && product) out.push_back({*id, *product});
    }
  };
  readList("open", state_.open);
  readList("deferred", state_.deferred);
  if (const auto it = json->find("owned"); it != json->end() && it->is_array())
    for (const Json& entry : *it)
      if (entry.is_string()) state_.owned.push_back(entry.get<std::string>());
}

// Rewrites the whole state each time. The keys here and in ReadState must stay the same, or
// purchases saved by one run are lost to the next.
void BillingSimulator::WriteState() const {
  const auto list = [](const std::vector<Transaction>& transactions) {
    Json array = Json::array();
    for (const Transaction& t : transactions) array.push_back({{"transaction", t.id}, {"product", t.product}});
    return array;
  };
  Json json{{"next_transaction", state_.nextTransaction},
            {"open", list(state_.open)},
            {"deferred", list(state_.deferred)},
            {"owned", state_.owned}};
  DataFile::Write(kStateFile, DumpJson(json, 2));
}

std::vector<std::string> BillingSimulator::OpenTransactions() const {
  std::vector<std::string> ids;
  for (const Transaction& t : state_.open) ids.push_back(t.id);
  return ids;
}

std::vector<std::string> BillingSimulator::DeferredTransactions() const {
  std::vector<std::string> ids;
  for (const Transaction& t : state_.deferred) ids.push_back(t.id);
  return ids;
}

// ---- initialisation ----

bool BillingSimulator::LoadCatalog(const std::vector<ProductDefinition>& products) {
  // A retry after a failed initialisation comes through here again, so products of the earlier
  // attempt must not remain.
  products_.clear();
  const std::optional<std::string> text = ReadWholeFile(settings_.catalogFile);
  const std::optional<Json> json = text ? ParseJsonText<Json>(*text) : std::nullopt;
  const Json* catalogue = nullptr;
  if (json && json->is_object())
    if (const auto it = json->find("products"); it != json->end() && it->is_object()) catalogue = &*it;
  if (!catalogue) {
    Log::Error("billing simulator: the catalogue " + settings_.catalogFile +
               (text ? " is not an object of \"products\"" : " cannot be read") + "; the store does not start");
    return false;
  }
  for (const ProductDefinition& definition : products) {
    const auto it = catalogue->find(definition.id);
    // An id missing from the catalogue is merely skipped, whereas a malformed entry below fails
    // the whole load. If every id is skipped, the load still succeeds and Initialize reports
    // NoProductsAvailable.
    if (it == catalogue->end()) continue;  // no store product of that id
    const Json& entry = *it;
    const std::string* kind = entry.is_object() ? TextMember(entry, "kind") : nullptr;
    const std::string* priceText = entry.is_object() ? TextMember(entry, "price_text") : nullptr;
    const std::string* currency = entry.is_object() ? TextMember(entry, "currency") : nullptr;
    const std::string* title = entry.is_object() ? TextMember(entry, "title") : nullptr;
    const auto price = entry.is_object() ? entry.find("price") : entry.end();
    const std::optional<ProductType> type = kind ? ParseProductType(*kind) : std::nullopt;
    if (!type || !priceText || !currency || !title || price == entry.end() || !price->is_number() ||
        !std::isfinite(price->get<double>()) || price->get<double>() < 0) {
      Log::Error("billing simulator: the catalogue " + settings_.catalogFile + " has a malformed product \"" +
                 definition.id + "\"; the store does not start");
      products_.clear();
      return false;
    }
    StoreProduct product;
    product.id = definition.id;
    // The type comes from the catalogue's "kind" and not from the definition the game passed, so
    // the catalogue decides whether a confirmed purchase becomes owned.
    product.type = *type;
    product.localizedPriceString = *priceText;
    product.localizedPrice = DecimalText(price->get<double>());
    product.isoCurrencyCode = *currency;
    product.title = *title;
    products_.push_back(std::move(product));
  }
  return true;
}

void BillingSimulator::Initialize(std::vector<ProductDefinition> products, BillingListener listener) {
  // The listener is replaced before any early return, so an initialisation already under way
  // reports to the newest one.
  listener_ = std::move(listener);
  // On a running store the new product list is ignored, and open purchases are not delivered
  // again.
  if (initialized_) {
    // A later listener hears of the running store as the first did.
    After(0, [this] {
      if (listener_.initialized) listener_.initialized();
    });
    return;
  }
  // A call made while the first still waits changes only the listener; the first call's product
  // list is the one loaded.
  if (initializing_) return;
  initializing_ = true;
  After(settings_.initDelay, [this, products = std::move(products)] {
    // Cleared before any outcome is reported, so a listener can call Initialize again from its
    // failure callback.
    initializing_ = false;
    if (settings_.initFailure) {
      FailInitialization(*settings_.initFailure, settings_.initMessage.value_or(""));
      return;
    }
    if (!LoadCatalog(products)) {
      FailInitialization(InitializationFailureReason::PurchasingUnavailable,
                         "the catalogue " + settings_.catalogFile + " does not read");
      return;
    }
    if (products_.empty()) {
      FailInitialization(InitializationFailureReason::NoProductsAvailable, "no configured product is in the catalogue");
      return;
    }
    FinishInitialization();
  });
}

// The message reaches the listener only when initMessage is set and the message callback exists;
// otherwise the plain callback gets the reason alone. A catalogue failure passes its own message,
// not the configured one.
void BillingSimulator::FailInitialization(InitializationFailureReason reason, const std::string& message) {
  Log::Info("billing simulator: the initialisation failed (" + std::string(InitializationFailureReasonName(reason)) +
            ")");
  if (settings_.initMessage && listener_.initializeFailedWithMessage) listener_.initializeFailedWithMessage(reason, message);
  else if (listener_.initializeFailed) listener_.initializeFailed(reason);
}

void BillingSimulator::FinishInitialization() {
  // Reading the state this late overwrites nothing, because purchases are refused until
  // initialized_ is set below.
  ReadState();
  for (StoreProduct& product : products_) {
    if (product.type != ProductType::NonConsumable) continue;
    if (std::find(state_.owned.begin(), state_.owned.end(), product.id) == state_.owned.end()) continue;
    product.hasReceipt = true;
    // The owned list keeps product ids without their transactions, so the receipt gets a made-up
    // one: product "no_ads" yields "restored-no_ads". It is Full whatever receipt setting is in
    // force.
    product.receipt = Receipt("restored-" + product.id, product.id, SimulatedReceipt::Full);
  }
  // Deferred purchases of earlier runs complete as the store starts.
  for (Transaction& t : std::exchange(state_.deferred, {})) state_.open.push_back(std::move(t));
  // The move from deferred to open is saved before the listener is called, so a run that ends
  // during the deliveries finds these purchases open next time.
  WriteState();
  initialized_ = true;
  Log::Info("billing simulator: initialised with " + std::to_string(products_.size()) + " products");
  if (listener_.initialized) listener_.initialized();
  // Restore: every purchase never confirmed is delivered again.
  const std::vector<Transaction> open = state_.open;
  // The loop needs its copy because a listener answering Complete makes Confirm erase from
  // state_.open during the deliveries.
  for (const Transaction& t : open) Deliver(t);
}

// ---- purchases ----

void BillingSimulator::InitiatePurchase(std::string_view idView) {
  // The queued work runs after this call has returned, when the caller's text behind the view may
  // be gone, so the id is copied.
  const std::string id(idView);
  // The refusals are queued as well, so purchaseFailed is not called from within InitiatePurchase.
  if (!initialized_) return After(0, [this, id] { Fail(id, PurchaseFailureReason::PurchasingUnavailable); });
  if (inFlight_) return After(0, [this, id] { Fail(id, PurchaseFailureReason::ExistingPurchasePending); });
  if (!Product(id)) return After(0, [this, id] { Fail(id, PurchaseFailureReason::ProductUnavailable); });
  // Taken now and not when the delay ends, so a second purchase started during the delay is
  // refused.
  inFlight_ = id;
  After(settings_.purchaseDelay, [this, id] { Resolve(id); });
}

// The outcome is read when the delay ends, so a change made through settings() in the meantime
// applies to this purchase. Ask leaves the purchase in flight until the sheet is answered.
void BillingSimulator::Resolve(const std::string& id) {
  using O = SimulatedPurchase::Outcome;
  switch (settings_.purchase.outcome) {
    case O::Success: return Complete(id);
    case O::Fail: return Fail(id, settings_.purchase.reason);
    case O::Pending: return Defer(id, settings_.purchase.pendingSeconds);
    case O::PendingRestart: return Defer(id, std::nullopt);
    case O::Ask: return ShowSheet(id);
  }
}

void BillingSimulator::Fail(const std::string& id, PurchaseFailureReason reason) {
  // Asking for "coins" twice refuses the second request under the same id as the first. Without
  // the reason test, that refusal would free the slot while the first purchase is still running.
  // For other reasons the slot is freed before the listener is called, so it can try again at
  // once.
  if (inFlight_ == id && reason != PurchaseFailureReason::ExistingPurchasePending) inFlight_.reset();
  Log::Info("billing simulator: the purchase of " + id + " failed (" +
            std::string(PurchaseFailureReasonName(reason)) + ")");
  if (listener_.purchaseFailed) listener_.purchaseFailed(ProductOrPlaceholder(id), reason);
}

void BillingSimulator::Defer(const std::string& id, std::optional<double> seconds) {
  // A deferred purchase gives up the slot, so others can start while it waits.
  inFlight_.reset();
  // With the counter at 1 this gives "sim-txn-1" and leaves 2. WriteState saves the counter along
  // with the list, so a later run does not hand out the same id again.
  const std::string transaction = "sim-txn-" + std::to_string(state_.nextTransaction++);
  state_.deferred.push_back({transaction, id});
  WriteState();
  Log::Info("billing simulator: the purchase of " + id + " is deferred (" + transaction + ")");
  if (listener_.purchaseDeferred) listener_.purchaseDeferred(ProductOrPlaceholder(id));
  // The timer lives in memory only. If the run ends first, or no seconds were given, the purchase
  // stays in the saved deferred list and FinishInitialization opens it.
  if (seconds) After(*seconds, [this, transaction] { CompleteDeferred(transaction); });
}

void BillingSimulator::CompleteDeferred(const std::string& transactionId) {
  const auto it = std::find_if(state_.deferred.begin(), state_.deferred.end(),
                               [&](const Transaction& t) { return t.id == transactionId; });
  if (it == state_.deferred.end()) return;
  // Copied before the erase, which invalidates the iterator.
  const Transaction transaction = *it;
  state_.deferred.erase(it);
  state_.open.push_back(transaction);
  WriteState();
  Deliver(transaction);
}

void BillingSimulator::Complete(const std::string& id) {
  // Freed before Deliver, so the listener can start the next purchase from inside processPurchase.
  inFlight_.reset();
  const Transaction transaction{"sim-txn-" + std::to_string(state_.nextTransaction++), id};
  state_.open.push_back(transaction);
  WriteState();  // open before the listener hears of it, so a crash delivers it again
  Deliver(transaction);
}

// The transaction must not be a reference into state_.open, because confirming it erases that
// element while its id is still in use. The callers pass copies for this reason.
void BillingSimulator::Deliver(const Transaction& transaction) {
  // The event holds its own copy of the product, so the configured receipt shape goes to the
  // listener without touching the store's entry.
  PurchaseEvent event{ProductOrPlaceholder(transaction.product)};
  event.product.transactionId = transaction.id;
  event.product.receipt = Receipt(transaction.id, transaction.product, settings_.receipt);
  Log::Info("billing simulator: " + transaction.product + " purchased (" + transaction.id + ")");
  // With no handler the purchase counts as Pending, so it stays open and is delivered again at the
  // next run's initialisation.
  const PurchaseProcessingResult result =
      listener_.processPurchase ? listener_.processPurchase(event) : PurchaseProcessingResult::Pending;
  if (result == PurchaseProcessingResult::Complete) Confirm(transaction.id);
}

void BillingSimulator::ConfirmPendingPurchase(std::string_view transactionId) { Confirm(std::string(transactionId)); }

// Serves both an immediate Complete and a later ConfirmPendingPurchase. An id that is not open,
// such as one confirmed before, is ignored without a write or a second entry in confirmed_.
void BillingSimulator::Confirm(const std::string& transactionId) {
  const auto it = std::find_if(state_.open.begin(), state_.open.end(),
                               [&](const Transaction& t) { return t.id == transactionId; });
  if (it == state_.open.end()) return;
  const std::string product = it->product;
  state_.open.erase(it);
  const auto found = std::find_if(products_.begin(), products_.end(), [&](const StoreProduct& p) { return p.id == product; });
  if (found != products_.end() && found->type == ProductType::NonConsumable) {
    // An owned product can be bought again, and this test keeps its id in the list once.
    if (std::find(state_.owned.begin(), state_.owned.end(), product) == state_.owned.end())
      state_.owned.push_back(product);
    found->hasReceipt = true;
    found->receipt = Receipt(transactionId, product, SimulatedReceipt::Full);
    found->transactionId = transactionId;
  }
  WriteState();
  confirmed_.push_back(transactionId);
  Log::Info("billing simulator: " + transactionId + " confirmed");
}

// An open purchase from an earlier run may name a product that the catalogue no longer has. It is
// still delivered, with its id, the default Consumable type and empty texts.
StoreProduct BillingSimulator::ProductOrPlaceholder(const std::string& id) const {
  const auto it = std::find_if(products_.begin(), products_.end(), [&](const StoreProduct& p) { return p.id == id; });
  if (it != products_.end()) return *it;
  StoreProduct product;
  product.id = id;
  return product;
}

// Derived from the transaction id alone, so the token can be worked out without opening a receipt:
// "sim-txn-3" gives "simtoken-sim-txn-3".
std::string BillingSimulator::PurchaseToken(const std::string& transactionId) { return "simtoken-" + transactionId; }

// Each layer is turned into text before it goes into the next, so a reader parses three times: the
// receipt, its "Payload" and the "json" inside that. Every kind but Full spoils exactly one layer.
std::string BillingSimulator::Receipt(const std::string& transactionId, const std::string& productId,
                                      SimulatedReceipt kind) {
  Json json{{"orderId", transactionId}, {"productId", productId}, {"purchaseState", 0}};
  if (kind != SimulatedReceipt::NoToken) json["purchaseToken"] = PurchaseToken(transactionId);
  Json payload = Json::object();
  if (kind != SimulatedReceipt::NoJson) payload["json"] = DumpJson(json);
  payload["signature"] = "";
  Json receipt{{"Store", "SimulatedStore"}, {"TransactionID", transactionId}};
  // BadPayload keeps the member but fills it with text that does not parse, while NoPayload leaves
  // the member out, so a reader's two failure paths can be tried separately.
  if (kind == SimulatedReceipt::BadPayload) receipt["Payload"] = "{not json";
  else if (kind != SimulatedReceipt::NoPayload) receipt["Payload"] = DumpJson(payload);
  return DumpJson(receipt);
}

// ---- the purchase sheet ----

void BillingSimulator::ShowSheet(const std::string& id) {
  // Showing the sheet reports nothing to the listener. Until a button is pressed the purchase
  // stays in flight and further ones are refused with ExistingPurchasePending.
  CloseSheet();
  const StoreProduct product = ProductOrPlaceholder(id);
  GameObject& canvas = panels::AddOverlayCanvas(kSheetCanvas, 30600);
  panels::AddCover(canvas, "Backdrop", {0, 0, 0, 0.7f});
  panels::AddBox(canvas, "Sheet", {0, -200}, {720, 420}, {0.95f, 0.95f, 0.97f, 1});
  panels::AddText(canvas, "Store", {0, -50}, {660, 50}, "Test store: no payment is made", 24).SetColor({0.3f, 0.3f, 0.35f, 1});
  panels::AddText(canvas, "Title", {0, -110}, {660, 60}, product.title.empty() ? id : product.title, 36)
      .SetColor({0.1f, 0.1f, 0.12f, 1});
  panels::AddText(canvas, "Price", {0, -170}, {660, 60}, product.localizedPriceString, 40).SetColor({0.1f, 0.1f, 0.12f, 1});
  panels::AddTextButton(canvas, "PurchaseBuy", {-160, -300}, {260, 90}, "Buy", [this] { AnswerSheet(true); });
  panels::AddTextButton(canvas, "PurchaseCancel", {160, -300}, {260, 90}, "Cancel", [this] { AnswerSheet(false); });
  sheet_ = &canvas;
}

void BillingSimulator::CloseSheet() {
  if (GameObject* sheet = sheet_.Get()) World::Current().Destroy(sheet);
  sheet_ = nullptr;
}

void BillingSimulator::AnswerSheet(bool buy) {
  // The first press closes the sheet, but the purchase stays in flight until the queued answer
  // runs. The sheet test is what stops a second call in that gap from completing the purchase
  // twice.
  if (!sheet_ || !inFlight_) return;
  CloseSheet();
  const std::string id = *inFlight_;
  // The answer reaches the listener on the main loop, as the store's callback does.
  After(0, [this, id, buy] {
    if (buy) Complete(id);
    else Fail(id, PurchaseFailureReason::UserCancelled);
  });
}

}  // namespace plat::sdk
