// The HUD's booster buttons and the purchase popup over a hand-built board:
// a use from stock, the popup at no stock, a purchase for coins used at
// once, no purchase while cups move, the lock and its label, the first-use
// arrow, and one purchase per opening.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/level_manager.h"
#include "board/level_scene/mugvale_scene.h"
#include "meta/boosters/booster_preferences.h"
#include "meta/boosters/buy_booster.h"
#include "meta/end_panels/not_enough_cash.h"
#include "meta/hud/booster_button.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/support/hud_on_board.h"
#include "platform/assets/asset_database.h"
#include "platform/events/event_bus.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle::testing {
namespace {

constexpr auto kSortLine = BoosterType::SORT_LINE;  // unlocks at level 3 in the shipped configuration

// A HUD on a test board with one level, one stock for each booster in the record and a purse of
// coins. It counts the UseBoosterEvents raised after construction, so a case can tell a use that
// ran from one that was refused.
class Boosters {
 public:
  Boosters(int32_t level, int32_t stock, int32_t coins = 0)
  {
    h_.emplace();
    record_ = plat::AssetDatabase::GetOrCreate<Loftra::PlayerDataVariable>(Loftra::kPlayerDataAsset);
    Loftra::PlayerData& r = record_->MutableValue();
    r.currentLevel = level;
    r.money = coins;
    for (Loftra::ItemBoosterQuantity& entry : r.Boosters) entry.count = stock;
    // The level is held both in the player record and in a variable of its own; the two are set
    // alike so that a reader of either sees the same level.
    plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset)->SetRawValue(level);
    // Drawn last, because the stock and level written above must be in place before the buttons
    // work out their locks, counts and arrows.
    Redraw();
    // The handler captures this, so the object must stay where it was built. The subscription is
    // the last member and is therefore released first, before the HUD goes.
    uses_ = plat::EventBus::Listen<UseBoosterEvent>([this](const UseBoosterEvent&) { ++uses; });
  }

  HudOnBoard& h() { return *h_; }
  void Redraw() {
    for (BoosterButton* button : h_->b().world().FindObjectsOfType<BoosterButton>(true)) button->UpdateView();
  }
  // The type needs an entry in the record, since the result is dereferenced unchecked.
  int32_t Stock(BoosterType type) { return record_->Value().FindBooster(static_cast<int32_t>(type))->count; }
  int32_t Coins() { return record_->Value().money; }
  BoosterButton& Button(BoosterType type) {
    return *h_->Object("Content/TopLayer/BoosterBar/Booster_" + std::string(BoosterTypeName(type)))
                .GetComponent<BoosterButton>();
  }
  // The search includes inactive objects, so the popup can be asked about while it is closed.
  BuyBooster& Popup() { return *h_->b().world().FindObjectOfType<BuyBooster>(true); }

  int uses = 0;

 private:
  std::optional<HudOnBoard> h_;
  std::shared_ptr<Loftra::PlayerDataVariable> record_;
  plat::Subscription uses_;
};

TEST(BoosterButtons, AUseFromStockSpendsOneAndRunsTheEffectOnce) {
  Boosters b(5, 2);
  b.h().TakeEvents();
  b.Button(kSortLine).Execute();
  b.h().b().Frame();
  // One of the two in stock is spent, and the label on the button follows the record.
  EXPECT_EQ(b.Stock(kSortLine), 1);
  EXPECT_EQ(b.uses, 1);
  EXPECT_EQ(b.Button(kSortLine).quantity->text(), "1");
  EXPECT_FALSE(b.Popup().IsActive());
}

TEST(BoosterButtons, NoStockOpensThePurchaseThatSpendsOneHundredCoinsOnce) {
  Boosters b(5, 0, 150);
  b.Button(kSortLine).Execute();
  b.h().b().Frame();
  BuyBooster& popup = b.Popup();
  ASSERT_TRUE(popup.IsActive());
  EXPECT_EQ(popup.boosterType(), kSortLine);
  EXPECT_EQ(b.uses, 0);
  // Of 150 coins the first call takes 100 and leaves 50. The second call and the ad come before
  // any frame has run, so it is the popup itself that must remember it has already sold one.
  popup.BuyCoin(0);
  popup.BuyCoin(0);  // while the popup closes
  popup.WatchADS();
  b.h().b().Run(0.5f);
  EXPECT_EQ(b.Coins(), 50);
  // The bought booster goes straight into use: stock ends at 0 with one use counted, not at 1 with
  // none.
  EXPECT_EQ(b.Stock(kSortLine), 0);
  EXPECT_EQ(b.uses, 1);
  EXPECT_FALSE(popup.IsActive());
  const auto events = b.h().TakeEvents();
  EXPECT_EQ(b.h().Count("placement=booster0", events), 1);
}

TEST(BoosterButtons, ThePopupNamesAndDescribesTheBoosterInTheChosenLanguage) {
  ASSERT_TRUE(plat::Localization::Load(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/localization"));
  // The chosen locale is global and would carry over into later tests. The checks inside the loop
  // are EXPECTs, which do not leave the function, so the restore at the end is reached even when
  // one fails.
  const int previous = plat::Localization::SelectedIndex();
  Boosters b(9, 0);
  struct Case {
    BoosterType type;
    const char* locale;
    const char* title;
  };
  for (const Case& c : {Case{kSortLine, "en", "Sort line"}, Case{BoosterType::MEGA_CLEAR, "vi", "Siêu dọn"}}) {
    SCOPED_TRACE(c.title);
    plat::Localization::SelectLocale(plat::Localization::IndexOf(c.locale));
    BuyBooster& popup = b.Popup();
    // The popup takes its texts when the type is set, so the locale has to be selected first. It
    // need not be open for this.
    popup.SetBoosterType(c.type);
    EXPECT_EQ(popup.title->text(), c.title);
    const std::string key = "Booster " + std::string(BoosterTypeName(c.type)) + " description";
    EXPECT_EQ(popup.des->text(), plat::Localization::GetString("Game", key));
    // The comparison above would also hold if both sides were merely the key, so the key itself is
    // ruled out here.
    EXPECT_NE(popup.des->text(), key) << "the description is in the table";
  }
  plat::Localization::SelectLocale(previous);
}

TEST(BoosterButtons, NoPurchaseWhileCupsMove) {
  Boosters b(5, 0, 150);
  b.Button(kSortLine).Execute();
  b.h().b().Frame();
  // Set only once the popup is open. With 150 coins the price is covered, so the refusal comes
  // from the moving cups and not from a lack of money.
  b.h().board().IsMoving = 1;
  b.Popup().BuyCoin(0);
  b.Popup().WatchADS();
  b.h().b().Frame();
  EXPECT_EQ(b.Coins(), 150);
  EXPECT_EQ(b.uses, 0);
  // The refusal is shown to the player as a notice rather than passing silently.
  EXPECT_TRUE(b.Popup().coffeeInQueue->Showing());
  b.h().board().IsMoving = 0;
}

TEST(BoosterButtons, BelowItsLevelAButtonIsLockedWithTheLevelItOpensAt) {
  // Level 4 lies between the two unlock levels, so one board shows both states: the booster of
  // level 5 is locked although one is in stock, and the one of level 3 is open.
  Boosters b(4, 1);
  BoosterButton& refresh = b.Button(BoosterType::REFRES_BOX);  // unlocks at level 5
  EXPECT_TRUE(refresh.lockLayer->activeSelf());
  EXPECT_FALSE(refresh.baseLayer->activeSelf());
  EXPECT_EQ(refresh.unlockLevelText->text(), "LEVEL 5");
  EXPECT_FALSE(refresh.btnMain->interactable());
  EXPECT_TRUE(b.Button(kSortLine).btnMain->interactable());
}

TEST(BoosterButtons, TheArrowShowsAtTheUnlockLevelWithOneInStockUntilItServed) {
  struct Case {
    int32_t level, stock, preference;
    bool arrow;
  };
  // Only the first row shows the arrow. Each later row changes one value of it: no stock, two in
  // stock, already served, or one level past the unlock.
  for (const Case& c : {Case{3, 1, 0, true}, Case{3, 0, 0, false}, Case{3, 2, 0, false}, Case{3, 1, 1, false},
                        Case{4, 1, 0, false}}) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << ", stock " << c.stock << ", preference " << c.preference);
    Boosters b(c.level, c.stock);
    plat::Preferences::SetInt(BoosterPreference(kSortLine), c.preference);
    // The preference is written after the fixture has drawn its buttons, so they must be drawn
    // again before the arrow is read.
    b.Redraw();
    EXPECT_EQ(b.Button(kSortLine).tutorialArrow->activeSelf(), c.arrow);
    if (c.arrow) {
      b.Button(kSortLine).Execute();
      EXPECT_FALSE(b.Button(kSortLine).tutorialArrow->activeSelf());
      // The use stores 1, the value that keeps the arrow hidden in the fourth row.
      EXPECT_EQ(plat::Preferences::GetInt(BoosterPreference(kSortLine)), 1);
    }
  }
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
