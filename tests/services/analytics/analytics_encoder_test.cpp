// Event records into analytics events: field order, not-set and "NONE"
// fields, the underscore rule, and the names every sent record carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/temporary_data_folder.h"
#include "services/analytics/analytics_records.h"
#include "services/support/service_world.h"

namespace Analytics {
namespace {

using Qorv::Services::testing::CallLines;
using Qorv::Services::testing::ServiceWorld;

// Sends records through a ready tracker and compares the one line of text the analytics simulator
// received, so field order, skipped fields and value spelling are checked together. The tests
// outside the fixture need no tracker: they read the static field lists and the enumeration names
// that the records declare. A change to a record's fields or members therefore shows up both in
// its declaration and in what is sent.
class Encoder : public ::testing::Test {
 protected:
  template <typename Record>
  std::string Sent(const Record& record) {
    // The clearing drops calls from start-up and earlier records. Without it, a record that sent
    // nothing would be judged by an older line instead of giving "(nothing)".
    w_.analytics().ClearCalls();
    tracker_.LogEvent(record);
    const auto lines = CallLines(w_.analytics());
    return lines.empty() ? "(nothing)" : lines.back();
  }

  // The order of these members matters: the folder is there before the services start and outlives
  // them, and tracker_ refers into w_, which must therefore be built first.
  plat::TemporaryDataFolder folder_;
  ServiceWorld w_;
  TrackerController& tracker_ = w_.ReadyTracker();
};

TEST_F(Encoder, RecordsEncodeByTheRules) {
  struct Case {
    const char* what;
    Feature_LEVEL_TRACK record;
    const char* sent;
  };
  using L = Feature_LEVEL_TRACK;
  // Edits a fresh record, so each field that a case does not name stays not set and should be
  // missing from the sent text.
  auto with = [](auto&& edit) {
    L r;
    edit(r);
    return r;
  };
  // The underscore rule serves the enumerations: C++ names cannot start with a digit, so a flag is
  // declared as _0 and sent as "0", and _end is sent as "end". Just one is removed, which is why
  // "__x" keeps its second. Empty text differs from not set: it is sent, as a name with nothing
  // after the equals sign.
  const Case cases[] = {
      {"a fresh record: its name only", L{}, "event level_track"},
      {"not set is skipped, NONE enum too", with([](L& r) { r.level = "3"; }), "event level_track level=3"},
      {"the text NONE is skipped", with([](L& r) { r.mode = "NONE"; }), "event level_track"},
      {"one leading underscore goes", with([](L& r) { r.mode = "__x"; }), "event level_track mode=_x"},
      {"empty text is sent empty", with([](L& r) { r.lose_reason = ""; }), "event level_track lose_reason="},
      {"a value with no member sends its number", with([](L& r) { r.result = static_cast<L::Result>(7); }),
       "event level_track result=7"},
      {"the documented example, in order", with([](L& r) {
         r.level = "12";
         r.action_name = L::ActionName::_end;
         r.action_type = L::ActionType::_end;
         r.duration = "35";
         r.step = "1";
         r.result = L::Result::_win;
         r.is_view_ads = L::Flag::_0;
         r.is_use_booster = L::Flag::_1;
       }),
       "event level_track level=12 action_name=end action_type=end duration=35 step=1 result=win is_view_ads=0 "
       "is_use_booster=1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Sent(c.record), c.sent) << c.what;
}

TEST_F(Encoder, MemberZeroOfTheAdFormatIsARealValue) {
  // ad_format is left alone here and still goes out as "inter", while the other untouched fields
  // are skipped. Code that records another format has to set the field, or its event will count as
  // an interstitial.
  Feature_AD_TRACK ad;
  ad.action_name = Feature_AD_TRACK::ActionName::_show;
  ad.ad_platform = Feature_AD_TRACK::AdPlatform::AppLovin;
  ad.placement = "Win";
  EXPECT_EQ(Sent(ad), "event ad_track action_name=show ad_format=inter ad_platform=AppLovin placement=Win");
}

TEST_F(Encoder, UserPropertiesKeepTheirTextAsIs) {
  w_.analytics().ClearCalls();
  // As an event field this text would be altered by the underscore rule. A user property goes
  // through neither that rule nor the "NONE" rule, so it arrives unchanged.
  tracker_.SetUserProperties({USER_PROPERTIES_TYPE::soft_currency_current, "_NONE"});
  EXPECT_EQ(CallLines(w_.analytics()), std::vector<std::string>{"user_property soft_currency_current value=_NONE"});
}

// Copies a record's static name list into a vector, so that a mismatch prints both lists in full.
template <typename Record>
std::vector<std::string> Names() {
  return {std::begin(Record::kFieldNames), std::end(Record::kFieldNames)};
}
using Names_ = std::vector<std::string>;

TEST(AnalyticsRecords, FieldsInTheDeclaredOrder) {
  // The first entry, eventName, gives the event its own name, such as level_track, and does not
  // appear among the sent parameters. The names after it go out in this order, so moving a field
  // changes the sent text.
  EXPECT_EQ(Names<Feature_AD_TRACK>(),
            (Names_{"eventName", "action_name", "ad_format", "ad_platform", "ad_unit_name", "mediation_error_info",
                    "ad_source", "network_error_info", "status_internet", "placement"}));
  EXPECT_EQ(Names<Feature_LEVEL_TRACK>(),
            (Names_{"eventName", "level", "action_name", "action_type", "duration", "progress", "revive_type", "step",
                    "mode", "result", "lose_reason", "revive_reason", "is_view_ads", "is_use_booster"}));
  EXPECT_EQ(Names<Feature_BOOSTER_TRACK>(), (Names_{"eventName", "placement", "action_type", "booster_name",
                                                    "action_name", "value", "duration", "progress"}));
  // One list serves both purchase records, so a field added to one of them has to be added to the
  // other at the same place.
  const Names_ iap{"eventName",   "view_from",   "placement",  "action_name",  "type_shop",
                   "duration",    "action_type", "product_id", "error_message"};
  EXPECT_EQ(Names<Feature_IAP_TRACK>(), iap);
  EXPECT_EQ(Names<Feature_IAP_TRACK_RESULT>(), iap);
  EXPECT_EQ(Names<Feature_SOFT_CURRENCY>(), (Names_{"eventName", "action_name", "action_type", "currency", "value",
                                                    "placement", "group_placement"}));
  EXPECT_EQ(Names<Feature_LOADING_SCREEN>(), (Names_{"eventName", "action_name", "duration"}));
  EXPECT_EQ(Names<Feature_UI_TRACK>(),
            (Names_{"eventName", "button_name", "action_name", "placement", "action_type"}));
  EXPECT_EQ(Names<USER_PROPERTIES>(), (Names_{"user_properties", "value"}));
}

TEST(AnalyticsRecords, EnumerationsKnowTheirMembers) {
  // MemberName returns the declared spelling with its underscore; taking that off is left to the
  // encoding of events.
  EXPECT_EQ(MemberName(Feature_IAP_TRACK::Placement::_shop), "_shop");
  EXPECT_EQ(MemberName(Feature_SHOP::Type::_iap), "_iap");
  EXPECT_EQ(MemberName(USER_PROPERTIES_TYPE::device_capacity), "device_capacity");
  // A number with no member gives empty text instead of a made-up name. For an event field the
  // encoder sends the number in that case, as in result=7 above.
  EXPECT_EQ(MemberName(static_cast<USER_PROPERTIES_TYPE>(9)), "");
  EXPECT_EQ(MemberName(Feature_SESSION_START::EventName::session_start), "session_start");
}

}  // namespace
}  // namespace Analytics
