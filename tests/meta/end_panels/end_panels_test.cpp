// The win and lose panels on the HUD over a hand-built board: one claim and
// one level advance per showing, the coins and star paid by their flights,
// the board disabled after the first two levels, the interstitial above its
// level; the coin and ad revives, once each per showing, with their reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/elements/slot_bar.h"
#include "board/level_manager.h"
#include "board/level_scene/mugvale_scene.h"
#include "meta/end_panels/not_enough_cash.h"
#include "meta/end_panels/panel_lose.h"
#include "meta/end_panels/win_panel.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/player_record/shell_events.h"
#include "meta/shell/global_canvas.h"
#include "meta/support/hud_on_board.h"
#include "platform/assets/asset_database.h"
#include "platform/events/event_bus.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "services/ads/ads_manager_api.h"
#include "services/rating/rated_flag.h"
#include "services/remote/remote_config_control.h"

namespace Qorv::Tazzle::testing {
namespace {

using VeltoEngine::UI::UIElement;

// A panel can be active itself and still be out of sight under an inactive parent, so both are
// asked.
bool Open(const UIElement& panel) { return panel.IsActive() && panel.gameObject().activeInHierarchy(); }

// The HUD with a live player record at `level` holding `coins`, and every
// rewarded ad granted at once unless `ads` is false.
class Panels {
 public:
  // The slots in `locked` start locked on a bar of five, numbered from 0. The HUD is built first,
  // as the order of the members demands, and the record is filled only afterwards.
  explicit Panels(int32_t level = 5, int32_t coins = 0, std::vector<int> locked = {}, bool ads = true)
      : h_(8, 5, std::move(locked)),
        record_(plat::AssetDatabase::GetOrCreate<Loftra::PlayerDataVariable>(Loftra::kPlayerDataAsset)) {
    // A global switch that grants rewarded ads at once. It is set for each showing and cleared by
    // the destructor, so that it does not leak into the next test.
    ADSManagerAPI::DevMove = ads;
    record_->MutableValue().currentLevel = level;
    record_->MutableValue().money = coins;
    plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset)->SetRawValue(level);
  }
  ~Panels() { ADSManagerAPI::DevMove = false; }

  HudOnBoard& h() { return h_; }
  Loftra::PlayerData& record() { return record_->MutableValue(); }
  // Reads the level variable and not the record, so a test can check that an advance reaches both.
  int32_t Level() { return plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset)->Value(); }
  // Each call shows the panel anew and runs one frame, so call it once per showing and keep the
  // reference.
  WinPanel& Win() {
    h_.hud().winPanel->Show();
    h_.b().Frame();
    return *h_.Object("Content/WinPanel").GetComponent<WinPanel>();
  }
  PanelLose& Lose() {
    h_.hud().levelFail->Show();
    h_.b().Frame();
    return *h_.Object("Content/PanelLose").GetComponent<PanelLose>();
  }

 private:
  HudOnBoard h_;
  std::shared_ptr<Loftra::PlayerDataVariable> record_;
};

TEST(WinPanel, OneClaimPerShowingPaysFiveCoinsAndAStarAndAdvancesOneLevel) {
  Panels p(5);
  WinPanel& win = p.Win();
  EXPECT_EQ(win.textMoney->text(), "5");
  // The first call starts the claim; the two after it must leave the reward and the level alone.
  win.NextGame();
  win.NextGame();
  win.ClaimX2();  // granted at once: too late, the claim has started
  p.h().b().Run(2.0f);
  EXPECT_EQ(p.record().money, 5) << "every coin has arrived within 2 s";
  EXPECT_EQ(p.record().countStar, 1);
  EXPECT_EQ(win.FactorReward, 1);
  // At 2.0 s the coins and the star are in but the level has not moved. The next 0.6 s crosses the
  // 2.5 s mark, so the two checks pin the advance between 2.0 and 2.6 s.
  EXPECT_EQ(p.Level(), 5);
  p.h().b().Run(0.6f);
  EXPECT_EQ(p.Level(), 6) << "one advance 2.5 s after the claim";
  EXPECT_EQ(p.record().currentLevel, 6);
  EXPECT_EQ(plat::Preferences::GetInt("PaidMatch"), 1);
}

TEST(WinPanel, AGrantedDoubleClaimPaysTenCoinsAndAPlainClaimAfterItChangesNothing) {
  Panels p(5);
  WinPanel& win = p.Win();
  win.ClaimX2();
  p.h().b().Run(0.5f);  // the reward's completion follows the ad
  EXPECT_EQ(win.textMoney->text(), "10");
  EXPECT_FALSE(win.btnX2->activeSelf());
  // The granted ad has already started the claim, so this call must not pay another 5 coins or
  // advance a second level: 10 coins and level 6, not 15 and 7.
  win.NextGame();
  p.h().b().Run(3.0f);
  EXPECT_EQ(p.record().money, 10);
  EXPECT_EQ(p.Level(), 6);
}

TEST(WinPanel, WithoutTheAdThePanelStaysAndAPlainClaimStillPays) {
  Panels p(5, 0, {}, /*ads=*/false);
  WinPanel& win = p.Win();
  win.ClaimX2();
  p.h().b().Run(1.0f);
  // A refused ad must not count as a claim; otherwise the plain claim below would be turned away
  // and the player would get nothing.
  EXPECT_FALSE(win.Claimed());
  EXPECT_EQ(win.textMoney->text(), "5");
  win.NextGame();
  p.h().b().Run(3.0f);
  EXPECT_EQ(p.record().money, 5);
  EXPECT_EQ(p.Level(), 6);
}

TEST(WinPanel, WinningTheFirstLevelDisablesTheBoardBeforeTheReload) {
  for (const int32_t level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    Panels p(level);
    p.Win().NextGame();
    // Just past the advance at 2.5 s, so the board is looked at after the level has changed.
    // Winning level 1 makes it 2 and disables the board; winning level 2 makes it 3 and leaves it
    // on.
    p.h().b().Run(2.6f);
    EXPECT_EQ(p.h().board().enabled(), level >= 2) << "disabled when the new level is 2 or lower";
  }
}

TEST(WinPanel, TheInterstitialShowsAboveItsLevel) {
  for (const int32_t level : {100, 101}) {
    SCOPED_TRACE(level);
    Panels p(level);
    auto* remote = p.h().b().world().CreateGameObject("RemoteConfigControl")->AddComponent<Services::RemoteConfigControl>();
    p.h().b().Run(0.5f);  // it takes its built-in and cached values as it starts
    // Set after the start-up run, which would otherwise overwrite it. The comparison is strict:
    // level 100 shows nothing and level 101 does.
    remote->start_level_ads_inter = 100;
    plat::LogCapture log;
    p.Win().NextGame();
    p.h().b().Run(2.6f);
    EXPECT_EQ(log.Count("Show Inter"), level > 100 ? 1u : 0u);
    EXPECT_EQ(p.Level(), level + 1) << "the interstitial completes whether or not it shows";
  }
}

TEST(WinPanel, ItsShowingAsksForTheRatingBoxAtTheRatingLevelsUnlessThePlayerHasRated) {
  struct Case {
    int32_t start, each, level;
    bool rated, box;
  };
  // The repeat counts multiples of `each` from 0, not steps from the start level: with start 2 and
  // each 3, level 6 asks although 2 + 3 is 5, and level 7 does not. A step of 0 asks at no later
  // level, and -1 asks at level 7 too. The rated rows repeat a row that asks, with the flag set.
  for (const Case& c : {Case{5, 0, 5, false, true}, Case{5, 0, 5, true, false}, Case{2, 3, 6, false, true},
                        Case{2, 3, 6, true, false}, Case{2, 3, 7, false, false}, Case{2, 0, 10, false, false},
                        Case{2, -1, 7, false, true}, Case{2, -1, 7, true, false}}) {
    SCOPED_TRACE(::testing::Message() << c.start << " / " << c.each << " at level " << c.level
                                      << (c.rated ? ", rated" : ""));
    Panels p(c.level);
    plat::World& world = p.h().b().world();
    auto* remote = world.CreateGameObject("RemoteConfigControl")->AddComponent<Services::RemoteConfigControl>();
    auto* canvas = world.CreateGameObject("GlobalCanvas")->AddComponent<GlobalCanvas>();
    plat::GameObject* box = world.CreateGameObject("BoxRate");
    canvas->boxRate = box->AddComponent<UIElement>();
    // Closed beforehand, so that finding it active later means the win panel opened it.
    box->SetActive(false);
    p.h().b().Run(0.5f);  // the remote values take their built-in and cached values as they start
    remote->rateStartLevel = c.start;
    remote->rateEachLevel = c.each;
    RatedFlag::SetRated(c.rated);
    p.Win();
    EXPECT_EQ(box->activeSelf(), c.box);
    // The flag is not part of the fixture and would outlast it, so it is cleared before the next
    // row.
    RatedFlag::SetRated(false);
  }
}

TEST(PanelLose, TheCoinReviveTakesThePriceOrOpensTheShop) {
  struct Case {
    int32_t coins;
    bool revived;
    int32_t left;
  };
  // The price is 100. A purse of 99 is one short and stays whole, 100 is just enough and ends at
  // 0, and 150 leaves 50.
  for (const Case& c : {Case{99, false, 99}, Case{100, true, 0}, Case{150, true, 50}}) {
    SCOPED_TRACE(c.coins);
    Panels p(5, c.coins);
    int shops = 0;
    auto shop = plat::EventBus::Listen<ShowShopEvent>([&](const ShowShopEvent&) { ++shops; });
    PanelLose& lose = p.Lose();
    // Whether the purse covers the price is already known when the panel has been shown, before
    // any tap.
    EXPECT_EQ(lose.enoughMoney, c.revived);
    int revives = 0;
    auto revive = plat::EventBus::Listen<ReviveEvent>([&](const ReviveEvent&) { ++revives; });
    lose.ReviveCash();
    lose.ReviveCash();  // a second tap while the panel closes
    p.h().b().Frame();
    EXPECT_EQ(p.record().money, c.left);
    EXPECT_EQ(revives, c.revived ? 1 : 0);
    // A refused tap does not use up the revive, so both taps ask for the shop. After a paid revive
    // the second tap does nothing, and neither asks.
    EXPECT_EQ(shops, c.revived ? 0 : 2);
    EXPECT_EQ(lose.notEnoughCash->Showing(), !c.revived);
    const auto events = p.h().TakeEvents();
    EXPECT_EQ(p.h().Count("revive_type=Cash", events), c.revived ? 1 : 0);
  }
}

TEST(PanelLose, TheOfferNamesTheSlotItUnlocks) {
  {
    // This fixture ends with its block, before the second one is built, so that two HUDs are never
    // alive together and the ad switch is set afresh.
    Panels p(5, 0, {3, 4});
    PanelLose& lose = p.Lose();
    EXPECT_TRUE(lose.revive1->activeSelf());
    EXPECT_FALSE(lose.revive2->activeSelf());
    EXPECT_EQ(lose.desText->text(), PanelLose::kUnlockText);
    lose.ReviveWathADS();
    // The ad's reward is completed a little after the request, so the slot is looked at only after
    // some time has run.
    p.h().b().Run(0.5f);
    EXPECT_FALSE(p.h().b().Bar(3).IsLock) << "the first locked slot";
    EXPECT_TRUE(p.h().b().Bar(4).IsLock);
    EXPECT_EQ(p.h().Count("revive_type=ADS", p.h().TakeEvents()), 1);
  }
  // With no slot locked there is nothing to unlock, so the offer changes to sorting, with its own
  // picture and text.
  Panels p(5);
  PanelLose& lose = p.Lose();
  EXPECT_FALSE(lose.revive1->activeSelf());
  EXPECT_TRUE(lose.revive2->activeSelf());
  EXPECT_EQ(lose.desText->text(), PanelLose::kSortText);
}

TEST(PanelLose, AnAdReviveAfterACoinReviveDoesNothing) {
  Panels p(5, 150);
  PanelLose& lose = p.Lose();
  int revives = 0;
  auto revive = plat::EventBus::Listen<ReviveEvent>([&](const ReviveEvent&) { ++revives; });
  lose.ReviveCash();
  // Ads are granted in this fixture, so only the coin revive just made can stop this one. One
  // revive and 150 - 100 = 50 coins remain.
  lose.ReviveWathADS();
  p.h().b().Run(0.5f);
  EXPECT_EQ(revives, 1);
  EXPECT_EQ(p.record().money, 50);
}

TEST(PanelLose, DecliningShowsTheWayOutAndReportsTheFail) {
  Panels p(5);
  PanelLose& lose = p.Lose();
  // The panel opens on the revive offer with the way out hidden behind it; declining swaps the two
  // layers.
  EXPECT_TRUE(Open(*lose.reviveLayer.Get()));
  EXPECT_FALSE(lose.mainLayer->gameObject().activeSelf());
  // Drops what was reported while the panel opened, so the count below holds only the report made
  // by declining.
  p.h().TakeEvents();
  lose.CloseRevive();
  p.h().b().Frame();
  EXPECT_TRUE(Open(*lose.mainLayer.Get()));
  EXPECT_FALSE(lose.reviveLayer->IsActive());
  EXPECT_EQ(p.h().Count("result=lose", p.h().TakeEvents()), 1);
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
