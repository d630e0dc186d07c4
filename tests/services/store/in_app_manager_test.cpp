// The store: one purchase at a time, the outcomes reaching the button that
// asked, grants made once and saved before the store is told, deferred and
// restored purchases, owned products, and the attribution reports.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/store/granted_transactions.h"
#include "services/support/store_rig.h"

namespace Qorv::Tazzle {
namespace {

using testing::SavedCoins;
using testing::StoreRig;
using Strings = std::vector<std::string>;

// Drives a rig that starts a simulated store, taps product buttons and records the grants, reward
// rows and events, which are then compared with the saved coins and with the transactions
// confirmed to the store. A purchase runs from the tap through the store to the grant, whose
// transaction id is saved before the store gets its confirmation; a transaction left unconfirmed
// is delivered again at the next start. Calling Start again on a rig acts as a new run of the app:
// the recorded lists begin empty while the saved data stays.
class Store : public ::testing::Test {
 protected:
  // Each test gets a fixture of its own, so saved coins and granted transactions do not pass from
  // one test to another. The folder also outlives the rigs made in the test body.
  plat::TemporaryDataFolder folder_;
};

TEST_F(Store, TwoQuickTapsStartOnePurchaseAndSendTwoClicks) {
  // The purchase takes half a second, so the second tap arrives while the first is still open. It
  // is reported as a click but starts nothing.
  StoreRig rig({{"billing.purchase_delay", "0.5"}});
  rig.Tap("coins_500");
  rig.Tap("coins_500");
  rig.Run(1);
  EXPECT_EQ(rig.IapEvents(), (Strings{"click coins_500", "click coins_500", "purchase_success coins_500 []"}));
  EXPECT_EQ(rig.granted, (Strings{"shop:500"}));
  EXPECT_EQ(rig.billing().confirmed().size(), 1u);
  EXPECT_EQ(SavedCoins(), 500);
}

TEST_F(Store, ASuccessGrantsEveryLineOnceOpensTheRewardsAndTellsAttribution) {
  StoreRig rig;
  rig.Tap("coins_500");
  rig.Frames(2);
  EXPECT_EQ(rig.IapEvents(), (Strings{"click coins_500", "purchase_success coins_500 []"}));
  EXPECT_EQ(rig.rows, (Strings{"500"}));
  EXPECT_EQ(rig.events, (Strings{"success coins_500"}));
  // The saved id is what lets a later delivery of the same transaction be confirmed without a
  // second grant.
  EXPECT_EQ(GrantedTransactions::Load(), (Strings{"sim-txn-1"}));
  ASSERT_EQ(rig.billing().confirmed(), (Strings{"sim-txn-1"}));

  const auto purchase = rig.attribution().Events("tst2pe");
  ASSERT_EQ(purchase.size(), 1u);
  EXPECT_EQ(purchase[0]->transactionId, "sim-txn-1");
  EXPECT_EQ(purchase[0]->revenue, 0.99);
  EXPECT_EQ(purchase[0]->currency, "USD");
  const auto revenue = rig.attribution().Events("tst3pr");
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0]->purchaseToken, "simtoken-sim-txn-1");
}

// Three products cover the three cases: an empty store text and a product missing from the
// catalogue both keep the configured price, and only a filled text replaces it.
TEST_F(Store, PricesComeFromTheStoreUnlessItsTextIsEmpty) {
  const std::string catalogue = (folder_.Path() / "catalogue.json").string();
  std::ofstream(catalogue) << R"({"products": {
    "coins_500": {"kind": "consumable", "price_text": "", "price": 0.99, "currency": "USD", "title": "500"},
    "coins_1200": {"kind": "consumable", "price_text": "1,99 €", "price": 1.99, "currency": "EUR", "title": "1200"}}})";
  StoreRig rig({{"billing.catalog", catalogue.c_str()}});
  EXPECT_EQ(rig.manager().FindProduct("coins_500")->price, "cfg-coins_500");
  EXPECT_EQ(rig.manager().FindProduct("coins_1200")->price, "1,99 €");
  EXPECT_EQ(rig.manager().FindProduct("not_in_catalogue")->price, "cfg-not_in_catalogue");

  // The button shows the price when enabled; an unknown id leaves the label.
  auto* label = rig.service().world.CreateGameObject("Label")->AddComponent<plat::Text>();
  label->SetText("as laid out");
  ItemInAppUI& button = rig.Button("coins_1200");
  button.textPrice = label;
  // The label was attached after the button was made, so the button has to be enabled once more
  // before it writes the price.
  button.gameObject().SetActive(false);
  button.gameObject().SetActive(true);
  EXPECT_EQ(label->text(), "1,99 €");
  button.id = "unknown";
  button.gameObject().SetActive(false);
  button.gameObject().SetActive(true);
  EXPECT_EQ(label->text(), "1,99 €");
}

TEST_F(Store, OutcomesReachTheButtonAndTheStoreAsTheyShould) {
  struct Case {
    const char* name;
    testing::Sims sims;
    const char* product;
    Strings events;  // iap_track
    Strings granted;
    // The number of transactions confirmed to the store, which is 0 in each case without a grant.
    size_t confirmed;
  };
  // The click is reported in all five cases, before the outcome is known. With the 60 second delay
  // the store is still not ready after three frames, so the click stays alone, without an error
  // event.
  const std::vector<Case> cases = {
      {"success", {}, "coins_1200", {"click coins_1200", "purchase_success coins_1200 []"}, {"shop:1200"}, 1},
      {"cancel", {{"billing.purchase", "cancel"}}, "coins_500",
       {"click coins_500", "purchase_error coins_500 [UserCancelled]"}, {}, 0},
      {"declined", {{"billing.purchase", "fail:PaymentDeclined"}}, "coins_500",
       {"click coins_500", "purchase_error coins_500 [PaymentDeclined]"}, {}, 0},
      {"not initialised", {{"billing.init_delay", "60"}}, "coins_500", {"click coins_500"}, {}, 0},
      {"unknown product", {}, "not_in_catalogue",
       {"click not_in_catalogue", "purchase_error not_in_catalogue [ProductUnavailable]"}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case keeps the coins and transaction ids of one case out of the next.
    plat::TemporaryDataFolder folder;
    StoreRig rig;
    // The constructor has already started the rig with default settings; this starts it again with
    // those of the case.
    rig.Start(c.sims);
    rig.Tap(c.product);
    rig.Frames(3);
    EXPECT_EQ(rig.IapEvents(), c.events);
    EXPECT_EQ(rig.granted, c.granted);
    EXPECT_EQ(rig.billing().confirmed().size(), c.confirmed);
    // The flag has to be down after failures too, since a flag left up would block the next
    // purchase.
    EXPECT_FALSE(rig.manager().m_PurchaseInProgress);
  }
}

TEST_F(Store, AFailedInitialisationIsRetriedByALaterRequest) {
  plat::LogCapture log;
  StoreRig rig({{"billing.init", "fail:AppNotKnown"}, {"billing.init_message", "no such app"}});
  EXPECT_FALSE(rig.manager().IsInitialized());
  EXPECT_TRUE(log.Contains("(AppNotKnown: no such app)"));
  // The simulated failure lasts until it is reset, so without this line the retry would fail
  // again.
  rig.billing().settings().initFailure.reset();
  rig.Tap("coins_500");  // restarts the initialisation; this request is dropped
  EXPECT_TRUE(rig.manager().IsInitializing());
  rig.Frames(2);
  EXPECT_TRUE(rig.manager().IsInitialized());
  EXPECT_TRUE(rig.granted.empty());
  rig.Tap("coins_500");
  rig.Frames(2);
  EXPECT_EQ(rig.granted, (Strings{"shop:500"}));
}

TEST_F(Store, ADeferredPurchaseLeavesTheStoreUsableAndGrantsOnceWhenItCompletes) {
  // The purchase completes two seconds later. Until then it must not count as in progress, or the
  // second product could not be bought.
  StoreRig rig({{"billing.purchase", "pending:2"}});
  rig.Tap("coins_500");
  rig.Frames(2);
  EXPECT_FALSE(rig.manager().m_PurchaseInProgress);
  EXPECT_EQ(rig.IapEvents(), (Strings{"click coins_500"}));

  rig.billing().settings().purchase = {};  // the next purchase succeeds at once
  rig.Tap("coins_1200");
  rig.Frames(2);
  EXPECT_EQ(rig.granted, (Strings{"shop:1200"}));

  // Now the first purchase completes, after the second one: 1200 + 500 gives the 1700 coins.
  rig.Run(2);
  EXPECT_EQ(rig.granted, (Strings{"shop:1200", "shop:500"}));
  EXPECT_EQ(rig.IapEvents().back(), "purchase_success coins_500 []");  // its handler waited
  EXPECT_EQ(SavedCoins(), 1700);
  // A new run must not deliver either purchase again, so nothing is granted and the total stays.
  rig.Start();
  EXPECT_TRUE(rig.granted.empty());
  EXPECT_EQ(SavedCoins(), 1700);
}

TEST_F(Store, APurchaseDeferredPastARestartGrantsOnceWhenTheStoreStarts) {
  // Such a purchase does not complete within its run, so three seconds bring no grant; the next
  // start delivers it.
  StoreRig rig({{"billing.purchase", "pending:restart"}});
  rig.Tap("coins_500");
  rig.Run(3);
  EXPECT_TRUE(rig.granted.empty());

  rig.Start();
  EXPECT_EQ(rig.granted, (Strings{"shop:500"}));  // from the products data: no button waits
  EXPECT_EQ(rig.rows, (Strings{"500"}));
  EXPECT_EQ(rig.billing().confirmed().size(), 1u);
  EXPECT_EQ(rig.attribution().Events("tst2pe").size(), 1u);

  // The second restart shows that the confirmation was kept: the coins stay at 500.
  rig.Start();
  EXPECT_TRUE(rig.granted.empty());
  EXPECT_EQ(SavedCoins(), 500);
}

TEST_F(Store, ARedeliveredGrantedTransactionIsConfirmedWithoutAGrant) {
  // The simulated store gives this id to its first purchase. Saving it beforehand acts as a run
  // that recorded the grant but ended before the confirmation.
  ASSERT_TRUE(GrantedTransactions::Add("sim-txn-1"));
  StoreRig rig({{"billing.purchase", "pending:restart"}});
  rig.Tap("coins_500");
  rig.Frames(2);
  rig.Start();
  EXPECT_TRUE(rig.granted.empty());
  // The store still has to be told, or it would deliver the transaction again at each start.
  EXPECT_EQ(rig.billing().confirmed(), (Strings{"sim-txn-1"}));
  EXPECT_TRUE(rig.billing().OpenTransactions().empty());
}

TEST_F(Store, APurchaseThatGrantsNothingStaysUnconfirmedAndComesBack) {
  StoreRig rig({{"billing.purchase", "pending:restart"}});
  rig.Tap("coins_500");
  rig.Frames(2);
  plat::LogCapture log;
  // The callback empties the reward lines before the pending purchase is delivered, so the store
  // knows the product but there is nothing to grant.
  rig.Start({}, [](InAppManager& manager) { manager.productRewards.clear(); });
  EXPECT_TRUE(rig.granted.empty());
  EXPECT_TRUE(log.Contains("no reward lines are known for coins_500"));
  EXPECT_TRUE(rig.billing().confirmed().empty());
  // Staying open is what brings the purchase back. Had it been confirmed without a grant, the next
  // start would have nothing to deliver and the buyer would get no coins.
  EXPECT_EQ(rig.billing().OpenTransactions(), (Strings{"sim-txn-1"}));
  rig.Start();
  EXPECT_EQ(rig.granted, (Strings{"shop:500"}));
  EXPECT_TRUE(rig.billing().OpenTransactions().empty());
}

TEST_F(Store, ASecondRequestAfterAnotherProductsCompletionGrantsOnce) {
  // The purchase waits on a sheet until AnswerSheet is called, so both requests fall within one
  // open purchase.
  StoreRig rig({{"billing.purchase", "ask"}});
  rig.Tap("coins_500");
  rig.Frames(2);
  ASSERT_TRUE(rig.billing().sheetShowing());
  rig.manager().m_PurchaseInProgress = false;  // as a completion of another product leaves it
  rig.Tap("coins_500");  // replaces the waiting handler; the store refuses a second purchase
  rig.Frames(2);
  rig.billing().AnswerSheet(true);
  rig.Frames(2);
  // The refusal of the second request must neither cost the first its grant nor add another one.
  EXPECT_EQ(rig.granted, (Strings{"shop:500"}));
  EXPECT_EQ(SavedCoins(), 500);
  EXPECT_EQ(rig.billing().confirmed().size(), 1u);
}

TEST_F(Store, ANonConsumableIsShownOwnedInTheNextRun) {
  StoreRig rig;
  rig.Tap("premium_pack");
  rig.Frames(2);
  // The new run has made no purchase itself, so the ownership has to come from what the store
  // kept.
  rig.Start();
  auto* owned = rig.service().world.CreateGameObject("Owned")->AddComponent<plat::Toggle>();
  // Starts switched off, so the on state checked below can only come from enabling the button.
  owned->SetIsOnWithoutNotify(false);
  ItemInAppUI& button = rig.Button("premium_pack");
  button.toggleNonConsume = owned;
  button.gameObject().SetActive(false);
  button.gameObject().SetActive(true);
  EXPECT_TRUE(owned->isOn());
  EXPECT_TRUE(button.IsPaid());
  EXPECT_FALSE(rig.Button("coins_500").IsPaid());
}

// A receipt broken at any level costs only the token: both events are still sent, and the revenue
// event carries an empty token.
TEST_F(Store, EveryReceiptVariantSendsBothAttributionEvents) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"full", "simtoken-sim-txn-1"}, {"no_payload", ""}, {"bad_payload", ""}, {"no_json", ""}, {"no_token", ""}};
  for (const auto& [receipt, token] : cases) {
    SCOPED_TRACE(receipt);
    plat::TemporaryDataFolder folder;
    StoreRig rig({{"billing.receipt", receipt}});
    rig.Tap("coins_500");
    rig.Frames(2);
    const auto purchase = rig.attribution().Events("tst2pe");
    const auto revenue = rig.attribution().Events("tst3pr");
    ASSERT_EQ(purchase.size(), 1u);
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(purchase[0]->transactionId, "sim-txn-1");
    EXPECT_EQ(revenue[0]->purchaseToken, token);
  }
}

TEST_F(Store, WithoutAStoreATapIsReportedAndWarnedOncePerRun) {
  StoreRig rig;
  plat::GameObject& manager = rig.manager().gameObject();
  // With the manager gone, a tap still reports its click, but no purchase follows. The two taps
  // share one warning.
  rig.service().world.DestroyImmediate(&manager);
  plat::LogCapture log;
  rig.Tap("coins_500");
  rig.Tap("coins_500");
  EXPECT_EQ(rig.IapEvents(), (Strings{"click coins_500", "click coins_500"}));
  EXPECT_EQ(log.Count("no store is loaded"), 1u);
}

// A process killed while a purchase completes, before the store heard it
// was confirmed: the next run's store delivers it again, and the coins are
// granted exactly once, whether the kill came before the grant, in the middle
// of it (the rewards showing) or after it was saved.
TEST_F(Store, AKillBeforeTheConfirmationGrantsOnce) {
  // Each pair names the point where the child dies and the coins saved by then. The first two
  // points come before the save and leave 0; the third comes after it and leaves 500. "showing"
  // selects the rewards hook set below.
  const std::vector<std::pair<const char*, int32_t>> cases = {
      {"coins_500 purchased (sim-txn-1)", 0}, {"showing", 0}, {"TrackPurchaseRevenue", 500}};
  for (const auto& [killAt, coinsAfterKill] : cases) {
    SCOPED_TRACE(killAt);
    plat::TemporaryDataFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::string fragment = killAt;
      // Installed before the rig is built, so it sees each line from the start. The signal cannot
      // be caught, so no code after the matching line runs.
      plat::Log::SetSink([fragment](const plat::LogLine& line) {
        if (line.text.find(fragment) != std::string::npos) raise(SIGKILL);
      });
      StoreRig rig;
      if (fragment == "showing")
        PurchaseHandOff::Current().showRewards = [](std::span<const RewardInfo>) { raise(SIGKILL); };
      rig.Tap("coins_500");
      rig.Frames(3);
      _exit(0);  // not reached
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that reached _exit ended normally and fails here, which catches a fragment that no
    // longer matches a log line.
    ASSERT_TRUE(WIFSIGNALED(status));
    plat::DataFolder::SetRoot(folder.Path());  // reopens the stores the child wrote
    EXPECT_EQ(SavedCoins(), coinsAfterKill);

    // Building this rig is the next run: the store delivers the open transaction, coins are
    // granted only if its id was not yet saved, and it is confirmed in either case.
    StoreRig rig;
    EXPECT_EQ(rig.billing().confirmed(), (Strings{"sim-txn-1"}));
    EXPECT_EQ(SavedCoins(), 500);
    // One more run finds nothing left to confirm and leaves the 500 coins as they are.
    rig.Start();
    EXPECT_TRUE(rig.billing().confirmed().empty());
    EXPECT_EQ(SavedCoins(), 500);
  }
}

}  // namespace
}  // namespace Qorv::Tazzle
