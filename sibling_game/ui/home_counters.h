#pragma once
// The heart, coin and star counters of the tray puzzle's top bars (home
// screen, level HUD, win panel). Each reads the shared player record and
// redraws on its change event while enabled.
#include "platform/events/signal.h"
#include "platform/localization/localized_string.h"
#include "platform/scene/component.h"

namespace plat {
class FeedbackPlayer;
class Text;
}  // namespace plat

namespace Qorv::Loftra {

class RecordCounter : public plat::Component {
 public:
  plat::Ref<plat::Text> moneyText;

  virtual void UpdateView() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  plat::Subscription changed_;
};

// Hearts in decimal; the localized `full` text above 4.
class HeartDisplay final : public RecordCounter {
 public:
  plat::LocalizedString full{"Game", "Full"};
  void UpdateView() override;
};

// Coins with a dot every three digits.
class MoneyDisplay final : public RecordCounter {
 public:
  plat::Ref<plat::FeedbackPlayer> triggerPlayer;
  void UpdateView() override;
  // The trigger feedback, then the redraw (per arriving coin).
  void UpdateTrigger();
  // A tap on the counter: reports the shop opened from "MoreCash".
  static void Press();
};

class StarDisplay final : public RecordCounter {
 public:
  plat::Ref<plat::FeedbackPlayer> triggerPlayer;
  void UpdateView() override;
  void UpdateTrigger();
};

}  // namespace Qorv::Loftra
