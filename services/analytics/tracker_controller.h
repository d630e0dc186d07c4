#pragma once
// The analytics logger: turns event records into analytics events once the
// platform's dependency check has passed, and the facade `Tracker` that adds
// the two user properties after every record.
#include <atomic>
#include <charconv>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "services/analytics/analytics_records.h"

namespace Analytics {

// Lives for the whole run; the first one registers, a later one destroys its
// whole object. Records that arrive before the dependency check has passed
// are dropped, not queued.
class TrackerController final : public plat::Component {
 public:
  static constexpr std::string_view kNotSet = "NONE";

  // The registered controller, else the first one in the loaded scenes;
  // never creates one.
  static TrackerController* Instance();

  // Set from the platform's worker thread; the flag lives in storage shared
  // with that thread, so it outlives this component.
  bool analyticsIsReady() const { return ready_->load(std::memory_order_acquire); }

  // Encodes the record: its event name first, then each set field in order
  // (not-set fields and the text "NONE" skipped, one leading '_' removed).
  template <typename Record>
  void LogEvent(const Record& record) {
    if (!analyticsIsReady()) return;
    count_ = 0;
    Record::ForEachField(record, [this](std::string_view name, const auto& value) { AppendField(name, value); });
    Send();
  }
  void SetUserProperties(const USER_PROPERTIES& record);
  // A parameterless event, sent without the ready check.
  void LogEventML(std::string_view name);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void AppendField(std::string_view name, const Text& value) {
    if (value) Append(name, *value);
  }
  template <typename E>
    requires std::is_enum_v<E>
  void AppendField(std::string_view name, E value) {
    const std::string_view member = MemberName(value);
    if (!member.empty()) return Append(name, member);
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<int>(value)).ptr;
    Append(name, std::string_view(digits, static_cast<size_t>(end - digits)));
  }
  void Append(std::string_view name, std::string_view text);
  void Send();

  static inline plat::Ref<TrackerController> instance_;
  bool duplicate_ = false;
  std::shared_ptr<std::atomic<bool>> ready_ = std::make_shared<std::atomic<bool>>(false);
  // Reused from event to event: `count_` pairs are in use.
  std::vector<std::string_view> names_;
  std::vector<std::string> values_;
  size_t count_ = 0;
};

// What the two user properties read: the current game's level and the
// player's coins. The current game's game manager installs it.
struct UserPropertySource {
  std::function<int32_t()> unlockLevel;
  std::function<int32_t()> softCurrency;
};

class Tracker {
 public:
  // The record through the controller, then the two user properties. With
  // no controller loaded the record is dropped (one warning per run).
  template <typename Record>
  static void LogEvent(const Record& record) {
    TrackerController* controller = TrackerController::Instance();
    if (!controller) return WarnNoController();
    controller->LogEvent(record);
    TrackerProperties();
  }
  // "unlock_level", then "soft_currency_current", as decimal text; skipped
  // (one warning per run) while no source is installed.
  static void TrackerProperties();
  static void SetUserProperties(const USER_PROPERTIES& record);

  // Returns the previous source.
  static UserPropertySource SetUserPropertySource(UserPropertySource source);

 private:
  static void WarnNoController();
};

}  // namespace Analytics
