// The tray puzzle's result panels on a played level: the lose panel's steps
// and revives (the cells a revive smashes, the board stored after it), the
// win panel's rewards, rating prompt, claims and level advance, the bonus
// panel's draws and the continue panel's new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ui_element.h"
#include "meta/shell/player_record_store.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/ads/tray_ads_manager_api.h"
#include "services/rating/rated_flag.h"
#include "services/remote/remote_config_control.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/save/table_save.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/ui/global_canvas.h"
#include "sibling_game/ui/hud_manager.h"
#include "sibling_game/ui/panel_bonus_score.h"
#include "sibling_game/ui/panel_continue.h"
#include "sibling_game/ui/panel_lose.h"
#include "sibling_game/ui/win_panel.h"
#include "tests/sibling_game/support/tray_board_fixture.h"
#include "tests/sibling_game/support/tray_scene_run.h"

namespace Qorv::Loftra {
namespace {

using testing::TraySceneRun;
using VeltoEngine::UI::UIElement;

// The instance is dereferenced unchecked, so the tests step two frames of a scene run before they
// use this or the two helpers below.
HUDManager& Hud() { return *HUDManager::InstanceRaw(); }
PanelLose& Lose() { return *Hud().popupLose->gameObject().GetComponent<PanelLose>(); }
WinPanel& Win() { return *Hud().popupWin->gameObject().GetComponent<WinPanel>(); }
// An empty reference counts as closed. The hierarchy check also makes an element closed when one
// of its parents is inactive.
bool Open(const plat::Ref<UIElement>& element) {
  const UIElement* e = element.Get();
  return e && e->IsActive() && e->gameObject().activeInHierarchy();
}
// This and StoredTable read the save store, not the record in memory, so a check against them
// proves that the change was really saved.
PlayerData StoredMain() { return plat::SaveStore::Load(Tazzle::kPlayerRecordKey, PlayerData{}); }
TableSave StoredTable() { return plat::SaveStore::Load(kTableSaveKey, TableSave{}, kTableSaveFile); }

bool SceneLoaded(plat::World& world, const char* name) { return world.scenes().GetSceneByName(name) != nullptr; }

// The remote values a test sets, on a control of its own.
Services::RemoteConfigControl& Remote(TraySceneRun& run) {
  auto* remote = run.world().CreateGameObject("RemoteConfigControl")->AddComponent<Services::RemoteConfigControl>();
  run.Seconds(0.5f);  // it takes its built-in and cached values as it starts
  // These are set after the wait because the control's own start would overwrite them. With both
  // rating values at 0, tests that aren't about the rating prompt start from the same settings.
  remote->start_level_ads_inter = 4;
  remote->rateStartLevel = 0;
  remote->rateEachLevel = 0;
  return *remote;
}

// Rewarded ads granted at once while alive (the debug bypass), else no fill.
struct AdsGranted {
  // The flag is static and outlives a World. The destructor sets it to false and not to its
  // earlier value, so an inner scope ends an outer one's grant too.
  explicit AdsGranted(bool granted = true) { ADSManagerAPI::DevMove = granted; }
  ~AdsGranted() { ADSManagerAPI::DevMove = false; }
};

// The engine's draws scripted from here on, for the rest of the scope.
class Draws {
 public:
  explicit Draws(std::vector<int32_t> ints) : scripted_(std::make_shared<plat::ScriptedRandom>()) {
    for (int32_t v : ints) scripted_->PushInt(v);
    // SetSource hands back the source it replaces, and the destructor puts that one back. The
    // numbers are queued first, so the first draw after this line already follows the script.
    previous_ = plat::Random::SetSource(scripted_);
  }
  ~Draws() { plat::Random::SetSource(previous_); }

 private:
  std::shared_ptr<plat::ScriptedRandom> scripted_;
  std::shared_ptr<plat::RandomSource> previous_;
};

TraySceneRun::Options Level(int32_t level) {
  TraySceneRun::Options options;
  options.level = level;
  options.readyAnalytics = true;
  return options;
}

// A plain board of 4 by 6 cells, no holes, for the revives.
TraySceneRun::Options PlainBoard() {
  TraySceneRun::Options options = testing::FixtureLevel(4, 6);
  options.readyAnalytics = true;
  return options;
}

// ---- The lose panel.

TEST(TrayLosePanelTest, ThreeClosesOfferTwiceReportTheFailOnceThenLeave) {
  // The two levels lie on either side of the remote value 4: level 4 must leave without an
  // interstitial and level 5 with one.
  for (const int32_t level : {4, 5}) {
    SCOPED_TRACE(level);
    TraySceneRun run(Level(level));
    run.Frames(2);
    // The last close loads the Menu scene by name, so the scenes have to be registered before the
    // panel is used.
    RegisterTrayScenes(run.world());
    Remote(run);
    run.board().FailedLevel();
    ASSERT_TRUE(Open(Hud().popupLose));
    PanelLose& lose = Lose();
    EXPECT_TRUE(Open(lose.step1));
    // The baseline is taken once the panel is open, so reports sent while the level started don't
    // count. The report then has to come with the second close, and the third must not repeat it.
    const int64_t reports = run.AnalyticsCount("level_track");
    plat::LogCapture log;
    lose.Close();
    EXPECT_EQ(lose.step, PanelLose::kSecondOffer);
    EXPECT_TRUE(Open(lose.step2));
    EXPECT_TRUE(lose.pack->activeSelf());
    EXPECT_EQ(run.AnalyticsCount("level_track"), reports);
    lose.Close();
    EXPECT_EQ(lose.step, PanelLose::kFinal);
    EXPECT_TRUE(Open(lose.step3));
    EXPECT_FALSE(lose.pack->activeSelf());
    EXPECT_EQ(run.AnalyticsCount("level_track"), reports + 1) << "the fail, reported once";
    lose.Close();
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(plat::Preferences::GetInt(kPaidMatchKey, -1), 0);
    EXPECT_EQ(log.Count("Show Inter"), level > 4 ? 1u : 0u) << "the \"Lose\" interstitial above the remote level";
    EXPECT_EQ(run.AnalyticsCount("level_track"), reports + 1);
    run.Frames(3);
    EXPECT_TRUE(SceneLoaded(run.world(), "Menu"));
  }
}

TEST(TrayLosePanelTest, PlayOnTakesExactly150AndRefusesBelowAndTwice) {
  // One coin short, the exact price, and more than two revives would cost. Only 400 leaves enough,
  // 250, for another charge, so it shows that the second PlayOn is refused because of the step and
  // not for lack of coins.
  for (const int32_t coins : {149, 150, 400}) {
    SCOPED_TRACE(coins);
    TraySceneRun run(PlainBoard());
    run.Frames(2);
    testing::PlacePack(run.board(), {0, 0}, {1});
    run.record().MutableValue().money = coins;
    run.board().FailedLevel();
    PanelLose& lose = Lose();
    EXPECT_EQ(lose.btnPlayOn->interactable(), coins >= 150);
    plat::LogCapture log;
    // The method is called directly and not through its button, so at 149 coins its own check has
    // to refuse, whatever the button's state.
    lose.PlayOn();
    if (coins < 150) {
      EXPECT_EQ(run.record().Value().money, coins) << "nothing charged";
      EXPECT_EQ(lose.step, PanelLose::kOffer);
      EXPECT_EQ(log.Count("do not pay the revive"), 1u);
      continue;
    }
    EXPECT_EQ(run.record().Value().money, coins - 150);
    EXPECT_EQ(StoredMain().money, coins - 150);
    EXPECT_EQ(lose.step, PanelLose::kFinal);
    EXPECT_FALSE(run.board().IsEndGame());
    // A single pack has no vertical partner, so the revive falls back to the first packed cells
    // and finds just this one.
    EXPECT_EQ(testing::CellTypes(run.board(), {0, 0}), std::vector<int32_t>{}) << "the packed cell was smashed";
    // A second revive, by coins or by an ad, changes nothing.
    testing::PlacePack(run.board(), {1, 0}, {2});
    lose.PlayOn();
    {
      // The ad is granted here, so a missing fill can't be what stops the second revive.
      AdsGranted ads;
      lose.ReviveWatch();
    }
    EXPECT_EQ(run.record().Value().money, coins - 150);
    EXPECT_FALSE(testing::CellTypes(run.board(), {1, 0}).empty());
  }
}

TEST(TrayLosePanelTest, AnAdReviveClosesTheOffersAndAnUnfilledOneChangesNothing) {
  for (const bool granted : {false, true}) {
    SCOPED_TRACE(granted);
    TraySceneRun run(PlainBoard());
    run.Frames(2);
    testing::PlacePack(run.board(), {0, 0}, {1});
    run.board().FailedLevel();
    AdsGranted ads(granted);
    Lose().ReviveWatch();
    // The granted revive closes the panel with an animation, and the panel stays active until that
    // has played out.
    run.Seconds(0.5f);
    EXPECT_EQ(Lose().step, granted ? PanelLose::kFinal : PanelLose::kOffer);
    EXPECT_EQ(Open(Hud().popupLose), !granted);
    EXPECT_EQ(testing::CellTypes(run.board(), {0, 0}).empty(), granted);
  }
}

TEST(TrayLosePanelTest, ALaterLossOnTheSamePanelStartsAtTheFinalStep) {
  TraySceneRun run(PlainBoard());
  run.Frames(2);
  run.record().MutableValue().money = 200;
  testing::PlacePack(run.board(), {0, 0}, {1});
  run.board().FailedLevel();
  Lose().PlayOn();
  // The panel has to be fully closed before the next loss, or the later check that it is open
  // would prove nothing.
  run.Seconds(0.5f);
  EXPECT_FALSE(Open(Hud().popupLose));
  const int64_t reports = run.AnalyticsCount("level_track");
  run.board().FailedLevel();
  // The panel keeps its step from the revive, so this loss opens straight at step 3, without the
  // pack and without an offer.
  run.Frames(1);
  EXPECT_TRUE(Open(Hud().popupLose));
  EXPECT_TRUE(Open(Lose().step3));
  EXPECT_FALSE(Lose().pack->activeSelf());
  EXPECT_EQ(run.AnalyticsCount("level_track"), reports + 1) << "the fail is reported as the panel opens";
}

// Which cells a revive smashes, on boards of packed cells with scripted draws.
TEST(TrayLosePanelTest, TheReviveChoosesPairsElseTheFirstFourPackedCells) {
  struct Case {
    const char* name;
    int32_t cols, rows;
    std::vector<plat::Vec2Int> packs;
    std::vector<int32_t> draws;  // column, row, column, row...; dry draws give (0, 1)
    std::vector<plat::Vec2Int> smashed;
  };
  // A draw names a cell, and a packed neighbour above or below completes the pair. In the second
  // case (0, 2) pairs with (0, 3) although (0, 1) is packed too, and the repeated draw adds
  // nothing, leaving two cells. In the third, (3, 4) pairs downwards with (3, 3), then (1, 1)
  // upwards with (1, 2). In the last, the dry draws give (0, 1), which pairs with (0, 0), and the
  // pack at (2, 2) stays.
  const std::vector<Case> cases = {
      {"no vertical pairs: the first four, column by column", 4, 6,
       {{0, 0}, {0, 2}, {0, 4}, {1, 1}, {1, 3}, {2, 0}}, {}, {{0, 0}, {0, 2}, {0, 4}, {1, 1}}},
      {"three packs in one column: no cell twice", 4, 6, {{0, 1}, {0, 2}, {0, 3}}, {0, 2, 0, 2},
       {{0, 2}, {0, 3}}},
      {"two drawn pairs", 4, 6, {{1, 1}, {1, 2}, {3, 3}, {3, 4}, {2, 0}}, {3, 4, 1, 1}, {{3, 4}, {3, 3}, {1, 1}, {1, 2}}},
      {"a board of three rows finds fewer cells", 3, 3, {{0, 0}, {0, 1}, {2, 2}}, {}, {{0, 1}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TraySceneRun run(testing::FixtureLevel(c.cols, c.rows));
    run.Frames(2);
    for (const plat::Vec2Int at : c.packs) testing::PlacePack(run.board(), at, {1});
    std::vector<plat::Vec2Int> chosen;
    {
      // The script covers the revive alone. Draws made while the board is built or checked would
      // otherwise use up its numbers.
      Draws draws(c.draws);
      Lose().Revive();
    }
    // The comparison is ordered, so it also fixes the sequence in which the cells were picked, the
    // drawn cell before its partner.
    for (const auto& ref : Lose().gridBreak)
      if (const GridComponent* cell = ref.Get()) chosen.push_back({cell->Col, cell->Row});
    EXPECT_EQ(chosen, c.smashed);
    // Each placed pack is checked both ways: the chosen cells must be empty and the others must
    // keep their packs.
    for (const plat::Vec2Int at : c.packs) {
      const bool smashed = std::find(c.smashed.begin(), c.smashed.end(), at) != c.smashed.end();
      EXPECT_EQ(testing::CellTypes(run.board(), at).empty(), smashed) << at.x << "," << at.y;
    }
    EXPECT_EQ(StoredTable().table.empty(), false) << "the revived board is stored";
  }
}

TEST(TrayLosePanelTest, TheRevivedBoardIsStoredAfterTheLossEmptiedIt) {
  TraySceneRun run(PlainBoard());
  run.Frames(2);
  run.record().MutableValue().money = 150;
  // Five packs in column 1 and one in column 3 make six packed cells. A revive takes at most four,
  // which leaves the two or more expected below.
  for (int32_t row = 0; row < 5; ++row) testing::PlacePack(run.board(), {1, row}, {1});
  testing::PlacePack(run.board(), {3, 5}, {2, 3});
  run.board().FailedLevel();
  EXPECT_TRUE(StoredTable().table.empty()) << "a lost board is not resumed";
  Lose().PlayOn();
  const TableSave stored = StoredTable();
  ASSERT_FALSE(stored.table.empty());
  EXPECT_EQ(stored.level, 1);
  // The stored tiles with a filled slot are counted against the cells that still hold a pack. A
  // save made before the smash would count too many.
  int32_t packed = 0;
  for (const TileInfo& tile : stored.table) packed += tile.slot.empty() ? 0 : 1;
  int32_t onBoard = 0;
  for (const auto& ref : run.board().grids)
    if (const GridComponent* cell = ref.Get(); cell && cell->CurrentPack.Get()) ++onBoard;
  EXPECT_EQ(packed, onBoard);
  EXPECT_GE(packed, 2) << "at most four cells are smashed";
}

// ---- The win panel.

TEST(TrayWinPanelTest, RewardsNoticeCoinsAndTheAdvanceByLevel) {
  struct Case {
    int32_t level;
    float factor;  // the level's coin factor
    int32_t stars;
    bool notice;
    const char* coins;
    bool interstitial;
    bool inPlace;
  };
  // Level 1 is the only one that goes on without the menu, and level 3 the only one with the star
  // notice. With the remote value at 4, level 5 shows no interstitial here, though the lose panel
  // shows one at that level; level 6 does. Its factor of 2 turns the 5 coins into 10.
  for (const Case& c : {Case{1, 1, 0, false, "5", false, true}, Case{2, 1, 0, false, "5", false, false},
                        Case{3, 1, 3, true, "5", false, false}, Case{5, 1, 3, false, "5", false, false},
                        Case{6, 2, 3, false, "10", true, false}}) {
    SCOPED_TRACE(c.level);
    TraySceneRun run(Level(c.level));
    run.Frames(2);
    RegisterTrayScenes(run.world());
    Remote(run);
    // The factor is set before Show because the coin text checked a frame later already includes
    // it.
    LevelManager::FactorCash = c.factor;
    const int32_t money = run.record().Value().money;
    const int32_t stars = run.record().Value().countStar;
    Hud().popupWin->Show();
    run.Frames(1);
    WinPanel& win = Win();
    // The stars are credited as the panel opens. The same difference is checked again after the
    // animation, so that stars flying to the counter aren't added twice.
    EXPECT_EQ(run.record().Value().countStar - stars, c.stars);
    EXPECT_EQ(win.star->activeSelf(), c.stars > 0);
    EXPECT_EQ(Open(win.unlockStar), c.notice);
    EXPECT_EQ(Open(win.mainParent), !c.notice) << "at level 3 the notice comes first";
    EXPECT_EQ(win.textMoney->text(), c.coins);
    EXPECT_EQ(win.levelText->text(), "Level " + std::to_string(c.level));
    if (c.notice) {
      win.CloseUnlockStar();
      EXPECT_TRUE(Open(win.mainParent));
    }
    plat::LogCapture log;
    // The waits follow the order of the exit: within two seconds the coins land and the paid mark
    // is written, then the interstitial gets its turn, and a few frames later the next level or
    // the menu is loaded.
    win.NextGame();
    run.Seconds(2.0f);
    EXPECT_EQ(run.record().Value().money - money, 5 * static_cast<int32_t>(c.factor)) << "every coin has arrived";
    EXPECT_EQ(run.record().Value().countStar - stars, c.stars) << "the flying stars add none";
    EXPECT_EQ(plat::Preferences::GetInt(kPaidMatchKey, -1), 1);
    run.Seconds(0.6f);
    EXPECT_EQ(log.Count("Show Inter"), c.interstitial ? 1u : 0u);
    run.Frames(3);
    EXPECT_EQ(plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayCurrentLevelAsset)->Value(), c.level + 1);
    EXPECT_EQ(SceneLoaded(run.world(), "Menu"), !c.inPlace);
    EXPECT_EQ(StoredMain().currentLevel, c.level + 1);
    EXPECT_EQ(StoredMain().money - money, 5 * static_cast<int32_t>(c.factor)) << "the coins are saved as the level is left";
  }
}

TEST(TrayWinPanelTest, TheRatingPromptFollowsTheRemoteLevels) {
  struct Case {
    int32_t level, rateStartLevel, rateEachLevel;
    bool rated;
    bool prompt;
  };
  // Level 2 prompts because it equals the start level, and level 3 with that start does not. An
  // each-level value of -1 prompts at level 3, and a value of 5 prompts at 5 but not at 6. The
  // last case would prompt by its start level, but the player has already rated.
  for (const Case& c : {Case{2, 2, 0, false, true}, Case{3, 2, 0, false, false}, Case{3, 0, -1, false, true},
                        Case{5, 0, 5, false, true}, Case{6, 0, 5, false, false}, Case{2, 2, -1, true, false}}) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.rateStartLevel) + " " + std::to_string(c.rateEachLevel));
    TraySceneRun run(Level(c.level));
    run.Frames(2);
    Services::RemoteConfigControl& remote = Remote(run);
    remote.rateStartLevel = c.rateStartLevel;
    remote.rateEachLevel = c.rateEachLevel;
    // The flag is set in every case and cleared at the end, so that the rated case can't silence a
    // later prompt.
    Tazzle::RatedFlag::SetRated(c.rated);
    Hud().popupWin->Show();
    run.Frames(1);
    EXPECT_EQ(GlobalCanvas::InstanceRaw()->boxRate->gameObject().activeSelf(), c.prompt);
    Tazzle::RatedFlag::SetRated(false);
  }
}

TEST(TrayWinPanelTest, OneClaimPerShowing) {
  // The level is read from the shared asset, which the win panel's exit raises by one.
  const auto level = [] { return plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayCurrentLevelAsset)->Value(); };
  {
    SCOPED_TRACE("WinNext twice, then WinX2");
    TraySceneRun run(Level(4));
    run.Frames(2);
    RegisterTrayScenes(run.world());
    Remote(run);
    Hud().popupWin->Show();
    run.Frames(1);
    // The ad would be granted, so only the claim already made by NextGame can keep ClaimX2 from
    // doubling the 5 coins.
    AdsGranted ads;
    Win().NextGame();
    Win().NextGame();
    Win().ClaimX2();
    EXPECT_EQ(Win().FactorReward, 1);
    EXPECT_EQ(Win().textMoney->text(), "5");
    run.Seconds(3);
    // The run started at level 4, so a second advance would show as 6.
    EXPECT_EQ(level(), 5) << "one advance";
  }
  for (const bool granted : {true, false}) {
    SCOPED_TRACE(granted ? "double coins granted" : "double coins without a fill");
    TraySceneRun run(Level(4));
    run.Frames(2);
    RegisterTrayScenes(run.world());
    Remote(run);
    // The factor makes the plain reward 5 * 2 = 10 and the doubled one 20. The coins per particle
    // double with it, from 2 to 4, so both sums divide into five particles.
    LevelManager::FactorCash = 2;
    const int32_t money = run.record().Value().money;
    Hud().popupWin->Show();
    run.Frames(1);
    {
      // The grant ends before NextGame. Without a fill the claim stays open and the double button
      // stays visible, so NextGame still pays the plain 10.
      AdsGranted ads(granted);
      Win().ClaimX2();
    }
    EXPECT_EQ(Win().Claimed(), granted);
    EXPECT_EQ(Win().textMoney->text(), granted ? "20" : "10");
    EXPECT_EQ(Win().btnX2->activeSelf(), !granted);
    EXPECT_EQ(Win().CoinsPerParticle(), granted ? 4 : 2);
    Win().NextGame();  // after a granted claim: nothing
    run.Seconds(2);
    EXPECT_EQ(run.record().Value().money - money, granted ? 20 : 10);
    run.Seconds(1);
    // Both ways advance exactly once: the granted claim leaves the level by itself, the unfilled
    // one through NextGame.
    EXPECT_EQ(level(), 5);
  }
}

// ---- The bonus panel.

TEST(TrayBonusPanelTest, DrawsCoinsOrABoosterAndEmptiesTheBar) {
  struct Case {
    std::vector<int32_t> draws;
    int32_t coins;    // added
    int32_t booster;  // -1: none
    const char* text;
  };
  // The first draw picks the kind, 0 for coins and 1 for a booster; the second is the amount or
  // the booster's id. So {0, 20} adds 20 coins, and {1, 2} adds one of booster 2 and no coins.
  for (const Case& c : {Case{{0, 20}, 20, -1, "+20"}, Case{{0, 50}, 50, -1, "+50"}, Case{{1, 2}, 0, 2, nullptr}}) {
    SCOPED_TRACE(c.coins);
    TraySceneRun run(Level(2));
    run.Frames(2);
    // The bar is filled through the record. The panel must bring the score back to 0, which also
    // disables the button that opened it.
    run.record().MutableValue().score = 100;
    // One of each booster in stock makes the drawn one stand out: its count becomes 2 while the
    // other three stay at 1.
    run.record().MutableValue().Boosters = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
    const int32_t money = run.record().Value().money;
    {
      Draws draws(c.draws);
      Hud().scoreObject->onClick().Invoke();
    }
    const auto* bonus = plat::FindObjectOfType<PanelBonusScore>(true);
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(bonus->gameObject().activeInHierarchy());
    EXPECT_EQ(bonus->layerCoin->activeSelf(), c.booster < 0);
    EXPECT_EQ(bonus->layerItem->activeSelf(), c.booster >= 0);
    if (c.text) {
      EXPECT_EQ(bonus->textCoin->text(), c.text);
    }
    EXPECT_EQ(run.record().Value().money - money, c.coins);
    for (int32_t b = 0; b < 4; ++b) EXPECT_EQ(run.record().Value().FindBooster(b)->count, b == c.booster ? 2 : 1);
    // The stored copy is read with no frame run since the click, so the reward and the emptied bar
    // have to be saved together as the panel opens.
    const PlayerData stored = StoredMain();
    EXPECT_EQ(stored.score, 0);
    EXPECT_EQ(stored.money - money, c.coins);
    EXPECT_FALSE(Hud().scoreObject->interactable()) << "the bar is empty again";
  }
}

TEST(TrayBonusPanelTest, AMissingStockEntryIsAddedWithOne) {
  TraySceneRun run(Level(2));
  run.Frames(2);
  run.record().MutableValue().Boosters.clear();
  plat::LogCapture log;
  // The script draws booster 2, whose entry was just cleared with the rest. The panel has to add
  // the entry with a count of one and log that it was missing.
  Draws draws({1, 2});
  plat::FindObjectOfType<PanelBonusScore>(true)->Show();
  EXPECT_EQ(StoredMain().Boosters, (std::vector<ItemBoosterQuantity>{{2, 1}}));
  EXPECT_EQ(log.Count("no stock entry"), 1u);
}

// ---- The continue panel.

TEST(TrayContinuePanelTest, ProgressOfTheCurrentLevelAndTheNewGame) {
  TraySceneRun run(Level(2));
  run.Frames(2);
  // This is the shared table that SavedProgress reads, so an edit takes effect at once, without a
  // save or a frame.
  const auto table = TableInfoVariable::Instance();
  struct Case {
    const char* name;
    std::function<void(TableSave&)> edit;
    bool progress;
  };
  // Progress needs the current level, 2, and one of three signs: a tile with a filled slot, a
  // counted goal or a stage above 0. The 24 empty cells alone are not enough, and the last case
  // has a later stage but belongs to level 1.
  const std::vector<Case> cases = {
      {"nothing played", [](TableSave& s) { s = TableSave{}; s.level = 2; }, false},
      {"cells without packs", [](TableSave& s) { s = TableSave{}; s.level = 2; s.table.resize(24); }, false},
      {"a placed pack", [](TableSave& s) { s = TableSave{}; s.level = 2; s.table.resize(24); s.table[5].slot = {1}; }, true},
      {"a counted goal", [](TableSave& s) { s = TableSave{}; s.level = 2; s.currentRequire.push_back({{}, 1, 0, {}}); }, true},
      {"a later stage", [](TableSave& s) { s = TableSave{}; s.level = 2; s.currentStage = 1; }, true},
      {"another level's board", [](TableSave& s) { s = TableSave{}; s.level = 1; s.currentStage = 1; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The edits begin by replacing the whole table, so nothing carries over from one case to the
    // next.
    c.edit(table->MutableValue());
    EXPECT_EQ(PanelContinue::SavedProgress(), c.progress);
  }
  // The last case left a table of level 1. These lines make it a level 2 board with a pack and a
  // later stage, so there is progress for NewGame to discard.
  table->MutableValue().table.push_back({0, {1}});
  table->MutableValue().currentStage = 1;
  table->MutableValue().level = 2;
  const int32_t hearts = run.record().Value().heartCount;
  auto* panel = run.world().CreateGameObject("PanelContinue")->AddComponent<PanelContinue>();
  panel->NewGame();
  // A new game costs one heart, and both the record in memory and the stored copy have to show it.
  EXPECT_EQ(run.record().Value().heartCount, hearts - 1);
  EXPECT_EQ(StoredMain().heartCount, hearts - 1);
  const TableSave stored = StoredTable();
  EXPECT_TRUE(stored.table.empty());
  EXPECT_EQ(stored.currentStage, 0);
  EXPECT_TRUE(stored.currentRequire.empty());
  // The shared table has to be emptied along with the stored one, or the old board would be
  // offered again.
  EXPECT_FALSE(PanelContinue::SavedProgress());
}

}  // namespace
}  // namespace Qorv::Loftra
