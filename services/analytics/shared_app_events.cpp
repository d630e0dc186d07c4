/*
 * Fills the shop, purchase, currency, loading and button records that both producers share and
 * sends them through Tracker::LogEvent. Most methods are stateless: arguments go into a fresh
 * record, which is sent at once. The loading screen is the exception, since StartLoadScreen stores
 * a clock reading that EndLoadScreen turns into a duration. WholeSeconds is also what the derived
 * producers use for their play times, so its rounding and clamping apply to them too.
 */
#include "services/analytics/shared_app_events.h"

#include <cmath>
#include <cstdlib>

#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "services/analytics/tracker_controller.h"
#include "services/common/run_state.h"

namespace Qorv::Services {
namespace {

// The device clock when loading began, for this run.
struct LoadScreenStart {
  // MinValue doubles as the "not started" mark that EndLoadScreen tests for.
  plat::DateTime time = plat::DateTime::MinValue();
};

// Returns a reference because StartLoadScreen assigns through it; the public timeStart hands out a
// copy.
plat::DateTime& TimeStart() { return RunState<LoadScreenStart>().time; }

std::string Str(std::string_view text) { return std::string(text); }

}  // namespace

plat::DateTime SharedAppEvents::timeStart() { return TimeStart(); }

std::string SharedAppEvents::WholeSeconds(double seconds, std::string_view what) {
  // The negated comparison also catches NaN, which a plain "seconds < 0" would let through to the
  // cast.
  if (!(seconds >= 0)) {
    plat::Log::Warning("AppEventTracker: " + Str(what) + " would be negative; duration 0 is sent");
    return "0";
  }
  // The fraction is dropped, not rounded: 12.9 gives "12". A span of 3000000000 seconds is held at
  // "2147483647".
  return std::to_string(plat::Mathf::SaturatingCast<int32_t>(std::trunc(seconds)));
}

void SharedAppEvents::OpenShop(std::string_view viewFrom) {
  using R = Analytics::Feature_IAP_TRACK;
  R r;
  r.view_from = Str(viewFrom);
  // Placement is text in this record, so the enum member is converted to its name here. The
  // encoder strips one leading '_' from text values just as it does from enum names.
  r.placement = Str(Analytics::MemberName(R::Placement::_shop));
  r.action_name = R::ActionName::_show;
  r.type_shop = "all";
  r.action_type = R::ActionType::_start;
  Analytics::Tracker::LogEvent(r);
}

void SharedAppEvents::CloseShop(int32_t duration) {
  using R = Analytics::Feature_IAP_TRACK;
  R r;
  r.placement = Str(Analytics::MemberName(R::Placement::_shop));
  r.action_name = R::ActionName::_end;
  r.type_shop = "all";
  r.duration = std::to_string(duration);
  r.action_type = R::ActionType::_action;
  Analytics::Tracker::LogEvent(r);
}

void SharedAppEvents::IAP_PurchaseClick(std::string_view package, std::string_view placement) {
  using R = Analytics::Feature_IAP_TRACK;
  R r;
  r.placement = Str(placement);
  r.action_name = R::ActionName::_click_button_iap;
  r.type_shop = "normal";
  r.action_type = R::ActionType::_action;
  r.product_id = Str(package);
  Analytics::Tracker::LogEvent(r);
}

void SharedAppEvents::IAP_PurchaseResult(std::string_view package, std::string_view placement, bool result,
                                         std::string_view error) {
  using R = Analytics::Feature_IAP_TRACK_RESULT;
  R r;
  r.placement = Str(placement);
  r.action_name = result ? R::ActionName::_purchase_success : R::ActionName::_purchase_error;
  r.action_type = R::ActionType::_action;
  r.product_id = Str(package);
  // An empty error still counts as a set field, so it is sent as an empty string and not left out.
  r.error_message = Str(error);
  Analytics::Tracker::LogEvent(r);
}

void SharedAppEvents::Currency(int32_t value, std::string_view placement, std::string_view currencyType) {
  if (value == 0) return;
  // An empty placement is only logged; the record still goes out, with both placement fields
  // empty.
  if (placement.empty()) plat::Log::Error("Error");
  using R = Analytics::Feature_SOFT_CURRENCY;
  R r;
  // The sign moves into the action name and the value keeps only the size: -30 is sent as an "out"
  // of "30".
  r.action_name = value > 0 ? R::ActionName::_in : R::ActionName::_out;
  r.action_type = R::ActionType::_action;
  r.currency = Str(currencyType);
  // In 64 bits: the magnitude of the int32 minimum does not fit an int32.
  r.value = std::to_string(std::llabs(static_cast<int64_t>(value)));
  r.placement = Str(placement);
  r.group_placement = Str(placement);
  Analytics::Tracker::LogEvent(r);
}

void SharedAppEvents::StartLoadScreen() {
  // Read before the event is sent, so the time spent sending counts as loading time.
  TimeStart() = plat::DateTime::Now();
  using R = Analytics::Feature_LOADING_SCREEN;
  R r;
  r.action_name = R::ActionName::_start;
  Analytics::Tracker::LogEvent(r);
}

void SharedAppEvents::EndLoadScreen() {
  using R = Analytics::Feature_LOADING_SCREEN;
  R r;
  r.action_name = R::ActionName::_end;
  // Without this test the span would be measured from MinValue and a meaningless, huge duration
  // sent.
  if (TimeStart() == plat::DateTime::MinValue()) {
    plat::Log::Warning("AppEventTracker: the loading screen ended without a start; duration 0 is sent");
    r.duration = "0";
  } else {
    r.duration = WholeSeconds((plat::DateTime::Now() - TimeStart()).TotalSeconds(), "the loading time");
  }
  Analytics::Tracker::LogEvent(r);
}

void SharedAppEvents::ClickButton(std::string_view placement, std::string_view nameButton) {
  using R = Analytics::Feature_UI_TRACK;
  R r;
  r.button_name = Str(nameButton);
  r.action_name = R::ActionName::_click;
  r.placement = Str(placement);
  r.action_type = R::ActionType::_action;
  Analytics::Tracker::LogEvent(r);
}

// Cuts toward zero and then saturates: 2.9 gives 2, -2.9 gives -2.
int32_t SharedAppEvents::ToInt(double value) { return plat::Mathf::SaturatingCast<int32_t>(std::trunc(value)); }

}  // namespace Qorv::Services
