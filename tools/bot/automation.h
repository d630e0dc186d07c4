#pragma once
// The auto-play bot: plays a range of levels by itself, pass after pass,
// reviving every loss at once, and appends per level "<level>,<revives>" and
// a line break to its result log. It lives across scene loads and loads the
// auto-play copy of the level scene for every level. Its panel holds the
// range and pass fields, the start button and the result log.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/board_events.h"
#include "board/ports/level_revive.h"
#include "framework/core/singleton.h"
#include "platform/events/event_bus.h"
#include "platform/events/signal.h"
#include "platform/routine/routine.h"
#include "platform/scene/object.h"

namespace plat {
class InputField;
}

namespace Qorv::Tazzle {

class BoxCoffeeBehavior;
class LevelManager;

// The auto-play copy of the level scene, loaded by its path.
inline constexpr const char* kAutoPlayScenePath = "Mugvel/Mugvale 1";

class Automation final : public VeltoEngine::Core::PersistentSingleton<Automation>,
                         public plat::IBusListener<CompleteEvent>,
                         public plat::IBusListener<FailEvent>,
                         public plat::IBusListener<ReviveEvent> {
 public:
  // Seconds around each level's scene load, and between two play steps.
  static constexpr float kLevelWait = 2.0f;
  static constexpr float kStepWait = 0.5f;

  plat::Ref<plat::InputField> levelStart;  // first level (whole number)
  plat::Ref<plat::InputField> levelEnd;    // last level, inclusive
  plat::Ref<plat::InputField> loopCount;   // passes over the range
  plat::Ref<plat::InputField> logResult;   // the result log
  bool completeLevel = false;
  static inline int32_t countRevieve = 0;  // revives during the current level

  // The start button's action. A second start while a run is in progress is
  // ignored (two routines would tap one board twice per step).
  void StartAutomation();
  bool IsRunning() const { return running_; }
  // The level being played, while a run is in progress.
  int32_t CurrentLevel() const { return level_; }

  void OnBusEvent(const CompleteEvent&) override;
  void OnBusEvent(const FailEvent&) override;
  void OnBusEvent(const ReviveEvent&) override;

  // One play step's choice: the box to tap on `board`, or nothing. The colour
  // served is that of the first cup from the front of the line that the free
  // places of the bar's boxes cannot take (the front cup's when all fit).
  static BoxCoffeeBehavior* ChooseBox(const LevelManager& board);
  static int32_t ColourToServe(const LevelManager& board);

  // The whole number in a field's text (surrounding spaces allowed); nothing
  // when it is not one.
  static std::optional<int32_t> ParseWholeNumber(std::string_view text);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  plat::Routine AutomationProcesss();
  // The number in `field`; nothing, with one log line naming `name`, when the
  // field is missing or holds no whole number.
  std::optional<int32_t> ReadField(const plat::Ref<plat::InputField>& field, std::string_view name) const;
  void SetPanelVisible(bool visible);

  bool running_ = false;
  int32_t level_ = 0;
  plat::Subscription onComplete_;
  plat::Subscription onFail_;
  plat::Subscription onRevive_;
};

}  // namespace Qorv::Tazzle
