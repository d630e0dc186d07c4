// The billing simulator: the catalogue, the initialisation's two failure
// forms, the refusals of a purchase, and the receipts' nesting.
#include "platform/sdk/billing_simulator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"

namespace plat::sdk {
namespace {

using Strings = std::vector<std::string>;

class BillingSimulatorTest : public ::testing::Test {
 protected:
  // The zero delays let the single Step in Start deliver the outcome of the initialisation, so a
  // test can read heard straight afterwards.
  BillingSimulatorTest() {
    settings_.catalogFile = TAZZLE_SOURCE_DIR "/data/sim/billing_catalog.json";
    settings_.initDelay = 0;
    settings_.purchaseDelay = 0;
  }
  BillingListener Listener() {
    BillingListener listener;
    listener.initialized = [this] { heard.push_back("initialized"); };
    // The two failure callbacks write different texts, with and without a message, so heard shows
    // which of them was called.
    listener.initializeFailed = [this](InitializationFailureReason r) {
      heard.push_back("failed " + std::string(InitializationFailureReasonName(r)));
    };
    listener.initializeFailedWithMessage = [this](InitializationFailureReason r, const std::string& m) {
      heard.push_back("failed " + std::string(InitializationFailureReasonName(r)) + ": " + m);
    };
    listener.processPurchase = [this](const PurchaseEvent& e) {
      heard.push_back("purchased " + e.product.id + " " + e.product.transactionId);
      return PurchaseProcessingResult::Complete;
    };
    listener.purchaseFailed = [this](const StoreProduct& p, PurchaseFailureReason r) {
      heard.push_back("failed " + p.id + " " + std::string(PurchaseFailureReasonName(r)));
    };
    return listener;
  }
  // The world steps first so that Pump receives the time of the new frame. A simulator must exist
  // by then, which is why Start creates it before its own Step.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      world_.Step();
      sim_->Pump(world_.time().realtime);
    }
  }
  // Builds a new simulator from the present settings_, so a test edits them before the call and
  // may call it again after another edit. "ghost" is requested on purpose although the catalogue
  // does not hold it. heard is not cleared here, so a second Start adds to the first one's
  // entries.
  void Start() {
    sim_ = std::make_unique<BillingSimulator>(settings_);
    sim_->Initialize({{"coins_500", ProductType::Consumable}, {"ghost", ProductType::Consumable}}, Listener());
    Step();
  }

  // Declared first, so the folder exists before the world and the simulator do and is removed
  // after them.
  TemporaryDataFolder folder_;
  World world_;
  BillingSimulatorSettings settings_;
  std::unique_ptr<BillingSimulator> sim_;
  Strings heard;
};

TEST_F(BillingSimulatorTest, TheCatalogueGivesTheConfiguredProductsItHolds) {
  Start();
  EXPECT_EQ(heard, (Strings{"initialized"}));
  // Two products were requested but one is listed: a product unknown to the catalogue drops out
  // without failing the initialisation.
  ASSERT_EQ(sim_->Products().size(), 1u);
  const StoreProduct* product = sim_->Product("coins_500");
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->localizedPriceString, "$0.99");
  EXPECT_EQ(product->localizedPrice, "0.99");
  EXPECT_EQ(product->isoCurrencyCode, "USD");
  EXPECT_EQ(sim_->Product("ghost"), nullptr);
}

TEST_F(BillingSimulatorTest, AMalformedCatalogueFailsTheInitialisationWithOneLineNamingIt) {
  const std::string path = (folder_.Path() / "bad.json").string();
  // The cases go from the outside in: text that is not JSON, products as an array instead of an
  // object, and a product entry with the kind "gift" and an empty price text.
  for (const char* text : {"{", R"({"products": []})",
                           R"({"products": {"coins_500": {"kind": "gift", "price_text": "", "price": 1, "currency": "USD", "title": "t"}}})"}) {
    SCOPED_TRACE(text);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Start reads it. Opening it again on the next round replaces the old text.
    std::ofstream(path) << text;
    settings_.catalogFile = path;
    heard.clear();
    LogCapture log;
    Start();
    EXPECT_EQ(heard, (Strings{"failed PurchasingUnavailable"}));
    EXPECT_EQ(log.Count(path), 1u);
    EXPECT_FALSE(sim_->IsInitialized());
  }
}

TEST_F(BillingSimulatorTest, AFailureComesWithAMessageOnlyWhenOneIsSet) {
  settings_.initFailure = InitializationFailureReason::AppNotKnown;
  Start();
  // The reason set above stays in force; adding a message alone switches the failure to the
  // callback that carries one.
  settings_.initMessage = "unknown app";
  Start();
  EXPECT_EQ(heard, (Strings{"failed AppNotKnown", "failed AppNotKnown: unknown app"}));
}

TEST_F(BillingSimulatorTest, PurchasesAreRefusedWithTheStoresReasons) {
  // Ask leaves a purchase open until the sheet is answered, which gives the second request for
  // coins_500 something to collide with.
  settings_.purchase.outcome = SimulatedPurchase::Outcome::Ask;
  Start();
  sim_->InitiatePurchase("ghost");
  sim_->InitiatePurchase("coins_500");
  sim_->InitiatePurchase("coins_500");
  Step(2);
  EXPECT_TRUE(sim_->sheetShowing());
  sim_->AnswerSheet(false);
  Step();
  // The unknown product and the repeated request are refused while the first coins_500 purchase
  // still waits. That purchase ends last, with UserCancelled, because AnswerSheet(false) declines
  // it. The refusals therefore leave the waiting purchase untouched.
  EXPECT_EQ(heard, (Strings{"initialized", "failed ghost ProductUnavailable", "failed coins_500 ExistingPurchasePending",
                            "failed coins_500 UserCancelled"}));
  EXPECT_FALSE(sim_->sheetShowing());
}

TEST_F(BillingSimulatorTest, SettingsReadEveryOutcome) {
  // "cancel" and "fail:" with a reason share the outcome Fail, while "pending:" gives Pending
  // before a number and PendingRestart before the word restart.
  const std::vector<std::pair<const char*, SimulatedPurchase::Outcome>> good = {
      {"success", SimulatedPurchase::Outcome::Success},       {"cancel", SimulatedPurchase::Outcome::Fail},
      {"fail:PaymentDeclined", SimulatedPurchase::Outcome::Fail}, {"pending:2.5", SimulatedPurchase::Outcome::Pending},
      {"pending:restart", SimulatedPurchase::Outcome::PendingRestart}, {"ask", SimulatedPurchase::Outcome::Ask}};
  for (const auto& [text, outcome] : good) {
    const auto parsed = SimulatedPurchase::Parse(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(parsed->outcome, outcome) << text;
  }
  // Refused are an unknown reason, a missing, negative or not-a-number delay, a wrong capital and
  // an empty text. "nan" has its own case because common number parsers accept it, and it compares
  // false with any limit.
  for (const char* text : {"fail:Nope", "pending:", "pending:-1", "pending:nan", "Success", ""})
    EXPECT_FALSE(SimulatedPurchase::Parse(text)) << text;
}

TEST_F(BillingSimulatorTest, ReceiptsNestAsTheStoreDoes) {
  // Payload is a string that holds JSON text, and so is the json field inside it. A reader has to
  // parse three times, receipt, payload and json, before it reaches the token, which is
  // "simtoken-" followed by the transaction id.
  const Json full = Json::parse(BillingSimulator::Receipt("t1", "coins_500", SimulatedReceipt::Full));
  const Json payload = Json::parse(full["Payload"].get<std::string>());
  const Json json = Json::parse(payload["json"].get<std::string>());
  EXPECT_EQ(json["purchaseToken"], "simtoken-t1");
  EXPECT_FALSE(Json::parse(BillingSimulator::Receipt("t1", "p", SimulatedReceipt::NoPayload)).contains("Payload"));
  // NoJson still has a Payload that parses and drops just the inner field, whereas NoPayload drops
  // the outer one.
  EXPECT_FALSE(Json::parse(Json::parse(BillingSimulator::Receipt("t1", "p", SimulatedReceipt::NoJson))["Payload"]
                               .get<std::string>())
                   .contains("json"));
}

}  // namespace
}  // namespace plat::sdk
