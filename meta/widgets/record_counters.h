#pragma once
// The top bars' coin and star counters: each shows the player record's
// value, redrawn when enabled and on every change event of the record while
// enabled. UpdateTrigger plays the counter's feedback first (the win panel
// calls it for each arriving coin or star).
#include <string>

#include "platform/events/signal.h"
#include "platform/scene/component.h"

namespace plat {
class FeedbackPlayer;
class Text;
}  // namespace plat

namespace Qorv::Tazzle {

class RecordCounter : public plat::Component {
 public:
  plat::Ref<plat::Text> moneyText;
  plat::Ref<plat::FeedbackPlayer> triggerPlayer;  // optional
  plat::Ref<plat::GameObject> icon;               // where rewards fly to; not read here

  void UpdateView();
  void UpdateTrigger();

 protected:
  void OnEnable() override;
  void OnDisable() override { record_changed_.Cancel(); }
  virtual std::string Shown() const = 0;

 private:
  plat::Subscription record_changed_;
};

// Coins, with "." between thousands (1.234.567).
class MoneyDisplay final : public RecordCounter {
 public:
  void Press() {}

 protected:
  std::string Shown() const override;
};

// Stars, in plain decimal.
class StarDisplay final : public RecordCounter {
 protected:
  std::string Shown() const override;
};

}  // namespace Qorv::Tazzle
