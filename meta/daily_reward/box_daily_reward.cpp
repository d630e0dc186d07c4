/*
 * Shows the reward days as cells and turns a claim into a grant. OnUpdateView is the centre: it
 * reads the stored day and claim time, rebuilds the cells and switches between countdown and claim
 * buttons, and opening, claiming and the end of the wait all lead back to it. Claim and ClaimX2
 * differ only in Factor and the ad before it; both go through ClaimCurrentDay, which stores the
 * claim before the cell's action reaches ClaimReward.
 */
#include "meta/daily_reward/box_daily_reward.h"

#include <cstdio>

#include "board/level_scene/mugvale_scene.h"
#include "meta/daily_reward/panel_claim_reward.h"
#include "meta/shell/global_canvas.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_store.h"
#include "platform/ui/text.h"
#include "services/ads/ads_manager_api.h"

namespace Qorv::Tazzle {
namespace {

const plat::TimeSpan kDailyTime = plat::TimeSpan::FromSeconds(BoxDailyReward::DailyTime);

}  // namespace

BoxDailyReward* BoxDailyReward::Find() {
  GlobalCanvas* canvas = GlobalCanvas::InstanceRaw();
  plat::GameObject* slot = canvas ? canvas->dailyreward.Get() : nullptr;
  return slot ? slot->GetComponentInChildren<BoxDailyReward>(true) : nullptr;
}

plat::Json BoxDailyReward::Report() {
  BoxDailyReward* box = Find();
  if (!box) return nullptr;
  const VeltoEngine::UI::UIElement* panel = box->container.Get();
  plat::Json report = plat::Json::object();
  report["open"] = panel && panel->IsActive();
  // Read from the store, while "claimOpen" rests on the box's last refresh, so the two can differ
  // until the next one.
  report["day"] = plat::SaveStore::Load(SaveDailyReward, kFirstDailyDay);
  report["countdown"] = box->CountdownText();
  report["claimOpen"] = box->ClaimableDay() != 0;
  return report;
}

// Fills only what is still empty, so it can be called again at little cost and keeps what the
// scene set. The built-in fallback belongs to this box alone and is not registered as an asset;
// once it is in place, the warning does not repeat.
void BoxDailyReward::BindAssets() {
  if (!currentLevel) currentLevel = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset);
  if (!currentDailyReward)
    currentDailyReward = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentDailyRewardAsset);
  if (!dailyRewardContainer) dailyRewardContainer = DailyRewardContainer::Instance();
  if (!dailyRewardContainer) {
    plat::Log::Warning("BoxDailyReward: no daily reward data is loaded; the built-in rewards are offered");
    dailyRewardContainer = std::make_shared<DailyRewardContainer>();
    dailyRewardContainer->listItemReward = BuiltinDailyRewards();
  }
}

// Needs currentDailyReward bound, so BindAssets has to run first. One reading of the clock serves
// both the load and the waiting test, so the two cannot disagree.
void BoxDailyReward::ReadState() {
  _currentTime = plat::DateTime::Now();
  const DailyRewardState state = LoadDailyRewardState(_currentTime);
  currentDailyReward->SetValue(state.day);
  _cacheTime = state.lastClaimTicks;
  _isShowTimeCountDown = state.Waiting(_currentTime);
  if (plat::GameObject* bg = bgTimeCountdown.Get()) bg->SetActive(_isShowTimeCountDown);
}

void BoxDailyReward::Show() {
  if (VeltoEngine::UI::UIElement* panel = container.Get()) panel->Show();
  OnUpdateView();
}

void BoxDailyReward::OnUpdateView() {
  BindAssets();
  ReadState();
  RebuildCells();
  if (plat::GameObject* layer = claimLayer.Get()) layer->SetActive(!_isShowTimeCountDown);
  DrawCountdown();
}

// A booster number outside boosterIcon falls back to the coin icon: with three icons, 2 is the
// last that has its own. The flag keeps this to one warning per box, since each refresh rebuilds
// the cells.
plat::SpriteRef BoxDailyReward::IconOf(const ItemWithQuantity& line) {
  if (!line.isBooster) return iconCash;
  if (line.booster >= 0 && static_cast<size_t>(line.booster) < boosterIcon.size())
    return boosterIcon[static_cast<size_t>(line.booster)];
  if (!warned_icon_) {
    plat::Log::Warning("BoxDailyReward: booster " + std::to_string(line.booster) +
                       " has no icon; the coin icon is shown");
    warned_icon_ = true;
  }
  return iconCash;
}

void BoxDailyReward::RebuildCells() {
  auto infos = std::make_shared<DataList>();
  const std::vector<ItemWithQuantity>& lines = dailyRewardContainer->listItemReward;
  for (size_t i = 0; i < lines.size() && i < kDailyRewardDays; ++i) {
    infos->push_back(std::make_shared<DailyRewardItemInfo>(
        DailyRewardItemInfo{IconOf(lines[i]), lines[i], static_cast<int32_t>(i + 1)}));
  }
  SetDataSource(std::move(infos));
}

// The day variable and the callback are set before the base class binds the data, so whatever the
// cell does there already sees them.
void BoxDailyReward::setDataItem(const DataRef& data, ItemDailyReward& item) {
  item.currentDailyReward = currentDailyReward;
  const plat::Ref<BoxDailyReward> self(this);
  item.OnClaimDataEvent = [self] {
    if (BoxDailyReward* box = self.Get()) box->OnUpdateView();
  };
  BaseBox::setDataItem(data, item);
}

// After day 7 the stored day is 8, which no cell has; the result is then null and a claim does
// nothing.
ItemDailyReward* BoxDailyReward::CurrentCell() {
  const int32_t day = currentDailyReward ? currentDailyReward->Value() : kFirstDailyDay;
  for (ItemDailyReward* cell : GetItemsActive())
    if (cell->Day() == day) return cell;
  return nullptr;
}

int32_t BoxDailyReward::ClaimableDay() {
  if (!currentDailyReward || _isShowTimeCountDown) return 0;
  ItemDailyReward* cell = CurrentCell();
  return cell ? cell->Day() : 0;
}

// Factor keeps its last value, so a plain claim must set it back to 1 after a doubled one.
void BoxDailyReward::Claim() {
  Factor = 1;
  ClaimCurrentDay();
}

void BoxDailyReward::ClaimX2() {
  const plat::Ref<BoxDailyReward> self(this);
  ADSManagerAPI::ShowRewardADS(
      [self] {
        if (BoxDailyReward* box = self.Get()) {
          box->Factor = 2;
          box->ClaimCurrentDay();
        }
      },
      AdPlacement::RewardDaily);
}

// The wait and the day are checked against the store. If the stored day has moved on from the
// cell's, the box refreshes and grants nothing.
void BoxDailyReward::ClaimCurrentDay() {
  BindAssets();
  const plat::Ref<ItemDailyReward> cell(CurrentCell());
  if (!cell) return;
  // The stored time, not a copy taken when the box opened: another claim may
  // have happened since.
  const plat::DateTime now = plat::DateTime::Now();
  const DailyRewardState state = LoadDailyRewardState(now);
  if (state.Waiting(now)) return;
  if (state.day != cell->Day()) {
    OnUpdateView();
    return;
  }
  // Saved before anything is granted: claiming day 3 stores day 4 and the time, and a failed save
  // ends the claim without a reward.
  if (!SaveDailyRewardClaim(cell->Day() + 1, now)) return;
  if (cell->OnClaimDataEvent) cell->OnClaimDataEvent();
  // The callback above refreshes the box and rebuilds its cells, so the cell is tested again
  // before use.
  if (cell) cell->executeFirst();
}

// The pointer form of any_cast gives null for any other content instead of throwing, so a wrong
// type ends in the warning.
void BoxDailyReward::ClaimReward(const std::any& data) {
  const auto* info = std::any_cast<std::shared_ptr<DailyRewardItemInfo>>(&data);
  if (!info || !*info) {
    plat::Log::Warning("BoxDailyReward.ClaimReward: no cell data; nothing granted");
    return;
  }
  const int factor = plat::Mathf::SaturatingCast<int32_t>(Factor);
  if (PanelClaimReward* panel = panelClaimReward.Get()) {
    panel->Show();
    panel->Show(**info, factor);
  } else {
    GrantDailyReward(ScaledReward((*info)->itemRewardInfo, factor), "DailyReward");
  }
  OnUpdateView();
}

void BoxDailyReward::Back() {
  if (!plat::SaveStore::Load(FirstTimeReceiveDailyReward, false)) plat::SaveStore::Save(FirstTimeReceiveDailyReward, true);
}

void BoxDailyReward::Close() {
  if (onCloseBox) onCloseBox();
}

bool BoxDailyReward::CheckShow() {
  BindAssets();
  if (currentLevel->Value() >= 0 || plat::Preferences::GetInt(kFirstDailyRewardPreference, 0) == 0) return false;
  ReadState();
  if (!_isShowTimeCountDown) {
    if (currentDailyReward->Value() > static_cast<int32_t>(kDailyRewardDays)) currentDailyReward->SetRawValue(1);
    if (VeltoEngine::UI::UIElement* panel = container.Get()) panel->Show();
  }
  // The cells are rebuilt even while the wait runs, though the panel is opened only when a day can
  // be claimed.
  RebuildCells();
  return !_isShowTimeCountDown;
}

// A clock set back before the claim counts as no time passed and shows 24:00:00. The remainder
// keeps the time left above zero and at most a day. For example, 3661 seconds after a claim 82739
// are left, shown as "22:58:59".
std::string BoxDailyReward::CountdownText() const {
  if (!_isShowTimeCountDown) return {};
  plat::TimeSpan since = plat::DateTime::Now() - plat::DateTime::FromTicks(_cacheTime);
  if (since < plat::TimeSpan()) since = plat::TimeSpan();
  const plat::TimeSpan left = kDailyTime - plat::TimeSpan::FromTicks(since.Ticks() % kDailyTime.Ticks());
  const int64_t seconds = left.Ticks() / plat::TimeSpan::kTicksPerSecond;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                static_cast<int>(seconds % 60));
  return text;
}

void BoxDailyReward::DrawCountdown() {
  if (plat::Text* text = txtTimeCountdown.Get()) {
    std::string shown = CountdownText();
    // Update comes here each frame, but the text changes about once a second, so an equal text is
    // not set again.
    if (text->text() != shown) text->SetText(std::move(shown));
  }
}

// Works from the cached claim time, so the store is not read each frame. The wait ends at exactly
// 24 hours.
void BoxDailyReward::Update() {
  if (!_isShowTimeCountDown) {
    if (plat::GameObject* bg = bgTimeCountdown.Get(); bg && bg->activeSelf()) bg->SetActive(false);
    return;
  }
  // The wait ended, or the clock went back before the last claim: the
  // stored state decides again.
  const plat::TimeSpan since = plat::DateTime::Now() - plat::DateTime::FromTicks(_cacheTime);
  if (since < plat::TimeSpan() || since >= kDailyTime) {
    OnUpdateView();
    return;
  }
  DrawCountdown();
}

}  // namespace Qorv::Tazzle
