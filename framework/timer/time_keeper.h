#pragma once
// Named time-scale groups: each group scales the frame time of its parent
// group, so parts of a scene (the home screen's idle motions, an effect)
// run slower or faster than the rest. The keeper holds the ordered groups;
// index 0 is the implicit root "Root" (the plain frame time) and index i is
// list entry i - 1. The groups and their parents are scene data.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "platform/scene/object.h"

namespace VeltoEngine::Timer {

// Not read by any field or operation; kept for scene data that names it.
enum class DependTime : int32_t { Global = 0, Group = 1 };

class TimeController;

class TimeKeeper final : public Core::PersistentSingleton<TimeKeeper> {
 public:
  ~TimeKeeper() override;

  // The ordered groups, changed only by addTimerGroup and removeTimerGroup.
  const std::vector<plat::Ref<TimeController>>& timerGroup() const { return groups_; }

  // i + 1 for the first group named `name`; 1 when none is (not 0).
  int32_t getTimeLineIndex(std::string_view name) const;
  // Nothing for the root (group <= 0) and beyond the list.
  TimeController* getTimeController(int32_t group) const;
  TimeController* getTimer(std::string_view name) const;
  // "Root", then every group's name in list order.
  std::vector<std::string> getAllTimerName() const;
  void addTimerGroup(TimeController* group);
  void removeTimerGroup(TimeController* group);

 private:
  std::vector<plat::Ref<TimeController>> groups_;
};

class TimeController final : public plat::Component {
 public:
  ~TimeController() override;

  std::string nameGroup;

  float TimScale() const { return timScale_; }
  void SetTimScale(float value);
  int32_t Parent() const { return parent_; }  // group index; 0 is the root
  void SetParent(int32_t group);

  // The parent group's scaled time x timScale; the plain frame time x
  // timScale under the root or a parent beyond the list. A parent chain
  // that loops back scales the plain frame time, with one log line.
  // Every change of a scale, a parent, the keeper's list or a group's life
  // is seen by the next call.
  float getDeltaTime() const;
  // The engine's plain frame time, unscaled by any group.
  static float deltaTime();
  // Editing aid: a parent index limited to the keeper's last name index.
  static int32_t customParent(int32_t value, std::string_view label = {});

 private:
  // The product of the scales up the chain, walked again only after a
  // change: elements read their time per frame, often through long chains.
  float ChainScale(const TimeKeeper& keeper) const;

  int32_t parent_ = 0;
  float timScale_ = 1;
  mutable float chain_scale_ = 1;
  mutable uint64_t chain_revision_ = 0;  // 0: never walked
  mutable bool loop_logged_ = false;
};

}  // namespace VeltoEngine::Timer
