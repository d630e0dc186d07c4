/*
 * Runs the home screen around the player's level. Enabling it subscribes to the level variable,
 * writes the label and counts the visit; later level changes go through UpdateView, which touches
 * only the decor button. Button handlers either load a scene through TransitionLoading or raise an
 * event, so the shop is opened without a direct link to its panel.
 */
#include "meta/shell/home_scene.h"

#include <string>

#include "meta/daily_reward/box_daily_reward.h"
#include "meta/player_record/shell_events.h"
#include "meta/shell/global_canvas.h"
#include "meta/shell/scene_names.h"
#include "meta/shell/transition_loading.h"
#include "platform/events/event_bus.h"
#include "platform/log/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/analytics/app_event_tracker.h"

namespace Qorv::Tazzle {

void HomeScene::OnEnable() {
  if (currentLevel) level_changed_ = currentLevel->AddListener([this](const int&) { UpdateView(); });
  if (plat::Text* label = textLevel.Get())
    label->SetText(levelString.GetLocalizedString() + " " + std::to_string(Level()));
  UpdateView();
  // Read before the write below, so the field holds the number of earlier visits: on the first one
  // it is 0 and 1 is stored.
  session = plat::Preferences::GetInt(kSessionPreference, 0);
  GlobalCanvas::Instance();
  plat::Preferences::SetInt(kSessionPreference, session + 1);
}

void HomeScene::OnDisable() { level_changed_.Cancel(); }

void HomeScene::UpdateView() {
  // The bound is inclusive: level 3 leaves the button off, level 4 turns it on. Without a level
  // variable Level() is 0, so it stays off.
  if (plat::Button* decor = btnDecor.Get()) decor->SetInteractable(Level() >= kDecorFromLevel);
}

void HomeScene::Play() {
  const bool automation = plat::Preferences::GetInt(kAutomationPreference, 0) != 0;
  TransitionLoading::LoadScene(automation ? kAutoPlaySceneName : kLevelSceneName);
}

void HomeScene::OpenShop(std::string_view from) {
  AppEventTracker::OpenShop(from);
  plat::EventBus::Raise(ShowShopEvent{});
}

void HomeScene::OpenDecor() { plat::Log::Info("HomeScene: the decor rooms are not in this game yet"); }

void HomeScene::CheckShowDailyReward() {
  if (BoxDailyReward* box = BoxDailyReward::Find()) box->CheckShow();
  else plat::Log::Warning("HomeScene: no daily reward box to check");
}

void HomeScene::NextState() {
  if (queueUIState.empty()) return;
  // The action is taken out and popped before it runs, so it may push further actions or call
  // NextState itself without being run twice.
  std::function<void()> next = std::move(queueUIState.front());
  queueUIState.pop();
  if (next) next();
}

plat::Json HomeScene::Report() {
  HomeScene* home = InstanceRaw();
  if (!home) return nullptr;
  plat::Json report = plat::Json::object();
  const plat::Text* label = home->textLevel.Get();
  report["levelText"] = label ? plat::Json(label->text()) : plat::Json(nullptr);
  const plat::Button* decor = home->btnDecor.Get();
  report["decorInteractable"] = decor ? plat::Json(decor->interactable()) : plat::Json(nullptr);
  return report;
}

}  // namespace Qorv::Tazzle
