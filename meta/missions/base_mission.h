#pragma once
// A weekly mission: a target (`require`) and a count, kept as a progress
// ratio in the week's saved record. Each kind listens on the event bus for
// its one event while enabled and counts it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "board/level_data/booster_type.h"
#include "platform/events/event_bus.h"

namespace Qorv::Tazzle {

struct MissionData;
struct MissionItem;

enum class MissionKind { CollectCoin, CollectCoffee, Revive, UseBooster, UnlockSlot, CompleteLevel };

std::string_view MissionKindName(MissionKind kind);
std::optional<MissionKind> ParseMissionKind(std::string_view name);

class BaseMission {
 public:
  virtual ~BaseMission() = default;

  int32_t require = 1;
  // Set when the week is built; the entry lives in the controller's record.
  std::shared_ptr<MissionData> missionData;
  std::shared_ptr<const MissionItem> missionItem;
  // Called after every count that changed the progress (the controller saves).
  std::function<void()> onCounted;

  virtual MissionKind Kind() const = 0;
  // A fresh copy of this template: its kind, target and fields, unattached.
  virtual std::unique_ptr<BaseMission> Clone() const = 0;

  virtual int32_t Require() const { return require; }
  virtual int32_t Current() const { return current_; }
  virtual void SetCurrent(int32_t value) { current_ = value; }
  bool Done() const;

  // The count rebuilt from the stored progress, rounded to the nearest whole
  // number (a ratio such as 7/23 does not survive single precision exactly).
  virtual void Init();
  virtual void EnableMission() {}
  virtual void DisableMission() {}

 protected:
  // Current += amount (saturating), progress = Current / require, and
  // MissionChangeEvent when the mission is done.
  void Count(int32_t amount);

 private:
  int32_t current_ = 0;
};

// A kind that counts `Amount` of each `Event` it hears.
template <typename Derived, typename Event, MissionKind kKind>
class EventMission : public BaseMission {
 public:
  MissionKind Kind() const override { return kKind; }
  std::unique_ptr<BaseMission> Clone() const override {
    auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
    copy->missionData.reset();
    copy->missionItem.reset();
    copy->onCounted = nullptr;
    return copy;
  }
  void EnableMission() override {
    subscription_ = plat::EventBus::Listen<Event>([this](const Event& e) { OnBusEvent(e); });
  }
  void DisableMission() override { subscription_.Cancel(); }

  void OnBusEvent(const Event& e) {
    const int32_t amount = static_cast<const Derived&>(*this).Amount(e);
    if (amount != 0) Count(amount);
  }

 protected:
  EventMission() = default;
  EventMission(const EventMission& other) : BaseMission(other) {}

 private:
  plat::Subscription subscription_;
};

}  // namespace Qorv::Tazzle
