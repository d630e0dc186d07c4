#include "meta/hud/booster_button.h"

#include <string>

#include "platform/log/log.h"
#include "services/analytics/app_event_tracker.h"

namespace Qorv::Tazzle {

void BoosterButton::OnEnable() { use_ = plat::EventBus::Listen<UseBoosterEvent>(*this); }

void BoosterButton::OnDisable() { use_ = {}; }

void BoosterButton::Execute() { plat::EventBus::Raise(UseBoosterEvent{.boosterType = boosterType}); }

void BoosterButton::OnBusEvent(const UseBoosterEvent& event) {
  if (event.boosterType != boosterType) return;
  OnExecute.Invoke();
  AppEventTracker::UseBooster(BoosterTypeName(boosterType), false);
}

}  // namespace Qorv::Tazzle
