/*
 * Describes the analytics events as plain structs that a caller fills in and a generic encoder
 * walks through ForEachField, without code for each type. Names come from the spelling of the
 * identifiers, so renaming a field or an enumeration member also changes the text that the encoder
 * reads. Where eventName is an enumeration, a default-built record already carries its name,
 * because the single member is value 0. Enumerations here are numbered separately in each record,
 * so equal names may have different numbers.
 */
#pragma once
// The analytics event records. Each sent record starts with `eventName`, an
// enumeration whose one member is the event's name; the other fields follow
// in the order they are sent. Enumerations other than ad_format and
// ad_platform have NONE ("not set") as member 0, and the leading underscore of
// a member is not part of the value sent.
#include "services/analytics/analytics_record.h"

namespace Analytics {

// ---- Records that are sent ------------------------------------------------

struct Feature_AD_TRACK {
  // The names are split from the macro's argument text: in ActionName, _load_fail is value 3 and
  // MemberName returns "_load_fail", with the underscore still on it.
  ANALYTICS_ENUM(EventName, ad_track)
  ANALYTICS_ENUM(ActionName, NONE, _request, _load, _load_fail, _show, _show_fail, _click)
  ANALYTICS_ENUM(AdFormat, inter, reward_ads, banner, open_ads)
  ANALYTICS_ENUM(AdPlatform, PlatformA, PlatformB, AppLovin)
  EventName eventName{};
  ActionName action_name{};
  // Value 0 is inter, a real format, so a record that leaves this unset reads as an interstitial.
  // Set it for every event.
  AdFormat ad_format{};
  // Has no "not set" value either: left alone, it reads as PlatformA.
  AdPlatform ad_platform{};
  Text ad_unit_name;
  Text mediation_error_info;
  Text ad_source;
  Text network_error_info;
  Text status_internet;
  Text placement;
  // This list, not the declarations above, decides what is visited and in which order. A field
  // declared but left out here compiles and is silently missing from the event.
  ANALYTICS_FIELDS(eventName, action_name, ad_format, ad_platform, ad_unit_name, mediation_error_info, ad_source,
                   network_error_info, status_internet, placement)
};

struct Feature_LEVEL_TRACK {
  ANALYTICS_ENUM(EventName, level_track)
  ANALYTICS_ENUM(ActionName, NONE, _end, _surrender, _start, _stage, _revive)
  ANALYTICS_ENUM(ActionType, NONE, _action, _end, _start)
  ANALYTICS_ENUM(Result, NONE, _win, _lose)
  ANALYTICS_ENUM(Flag, NONE, _1, _0)
  EventName eventName{};
  Text level;
  // ActionName and ActionType share some member names but not their numbers: _end is 1 here and 2
  // in ActionType. Assign by member, not through an integer.
  ActionName action_name{};
  ActionType action_type{};
  // Measurements are text, so the caller formats them and a missing one stays distinct from zero:
  // nullopt against "0".
  Text duration;
  Text progress;
  Text revive_type;
  Text step;
  Text mode;
  Result result{};
  Text lose_reason;
  Text revive_reason;
  // Do not cast a bool to Flag: false would become NONE, which means not set, because _1 is value
  // 1 and _0 is value 2. Choose the member explicitly, as in viewed ? Flag::_1 : Flag::_0.
  Flag is_view_ads{};
  Flag is_use_booster{};
  ANALYTICS_FIELDS(eventName, level, action_name, action_type, duration, progress, revive_type, step, mode, result,
                   lose_reason, revive_reason, is_view_ads, is_use_booster)
};

struct Feature_BOOSTER_TRACK {
  ANALYTICS_ENUM(EventName, booster_track)
  ANALYTICS_ENUM(ActionType, NONE, _action)
  ANALYTICS_ENUM(ActionName, NONE, _in, _out)
  EventName eventName{};
  Text placement;
  // Has one real member but still starts as NONE, so the caller must set _action for it to count
  // as set.
  ActionType action_type{};
  Text booster_name;
  ActionName action_name{};
  Text value;
  Text duration;
  Text progress;
  ANALYTICS_FIELDS(eventName, placement, action_type, booster_name, action_name, value, duration, progress)
};

struct Feature_IAP_TRACK {
  ANALYTICS_ENUM(EventName, iap_track)
  ANALYTICS_ENUM(ActionName, NONE, _purchase_error, _click_button_iap, _click_more, _end, _purchase_success, _show)
  ANALYTICS_ENUM(ActionType, NONE, _action, _start, _end)
  // Its member names are used as the text of `placement`.
  ANALYTICS_ENUM(Placement, NONE, _home, _shop)
  EventName eventName{};
  Text view_from;
  // Free text, so the Placement enumeration reaches it only by name: MemberName(Placement::_shop)
  // gives "_shop", underscore included.
  Text placement;
  ActionName action_name{};
  Text type_shop;
  Text duration;
  ActionType action_type{};
  Text product_id;
  Text error_message;
  ANALYTICS_FIELDS(eventName, view_from, placement, action_name, type_shop, duration, action_type, product_id,
                   error_message)
};

// Has the same event name, fields and order as Feature_IAP_TRACK, but its enumerations are
// distinct types, so values cannot be assigned across. A change to the event's shape has to be
// made in both structs to keep them alike.
struct Feature_IAP_TRACK_RESULT {
  ANALYTICS_ENUM(EventName, iap_track)
  ANALYTICS_ENUM(ActionName, NONE, _purchase_error, _click_button_iap, _click_more, _end, _purchase_success, _show)
  ANALYTICS_ENUM(ActionType, NONE, _action, _start, _end)
  EventName eventName{};
  Text view_from;
  Text placement;
  ActionName action_name{};
  Text type_shop;
  Text duration;
  ActionType action_type{};
  Text product_id;
  Text error_message;
  ANALYTICS_FIELDS(eventName, view_from, placement, action_name, type_shop, duration, action_type, product_id,
                   error_message)
};

struct Feature_SOFT_CURRENCY {
  ANALYTICS_ENUM(EventName, soft_currency)
  ANALYTICS_ENUM(ActionName, NONE, _in, _out)
  ANALYTICS_ENUM(ActionType, NONE, _action)
  EventName eventName{};
  ActionName action_name{};
  ActionType action_type{};
  Text currency;
  Text value;
  Text placement;
  Text group_placement;
  ANALYTICS_FIELDS(eventName, action_name, action_type, currency, value, placement, group_placement)
};

// ForEachField visits all three fields even when duration is nullopt, so leaving out unset values
// is the visitor's job.
struct Feature_LOADING_SCREEN {
  ANALYTICS_ENUM(EventName, loading_screen)
  ANALYTICS_ENUM(ActionName, NONE, _start, _end)
  EventName eventName{};
  ActionName action_name{};
  Text duration;
  ANALYTICS_FIELDS(eventName, action_name, duration)
};

struct Feature_UI_TRACK {
  ANALYTICS_ENUM(EventName, ui_track)
  ANALYTICS_ENUM(ActionName, NONE, _click)
  ANALYTICS_ENUM(ActionType, NONE, _action)
  EventName eventName{};
  Text button_name;
  ActionName action_name{};
  Text placement;
  ActionType action_type{};
  ANALYTICS_FIELDS(eventName, button_name, action_name, placement, action_type)
};

// ---- Records that are declared and never sent -----------------------------

struct Feature_LEVEL_STATUS {
  ANALYTICS_ENUM(EventName, level_status)
  ANALYTICS_ENUM(ActionName, NONE, _start, _finish)
  ANALYTICS_ENUM(Result, NONE, _lose, _win, _die)
  EventName eventName{};
  ActionName action_name{};
  Text level;
  Text mission_type;
  Text mission_name;
  // The numbers are the reverse of those in Feature_LEVEL_TRACK: _lose is 1 and _win is 2 here, so
  // convert between the two by member.
  Result result{};
  ANALYTICS_FIELDS(eventName, action_name, level, mission_type, mission_name, result)
};

struct Feature_SHOP {
  ANALYTICS_ENUM(EventName, shop)
  ANALYTICS_ENUM(ActionType, NONE, _start, _end, _action)
  ANALYTICS_ENUM(ActionName, NONE, _purchase, _click_tab, _click_mini_tab)
  ANALYTICS_ENUM(From, NONE, _main_menu, _in_game)
  ANALYTICS_ENUM(Type, NONE, _cash, _ads, _iap)
  EventName eventName{};
  // Numbered _start 1, _end 2, _action 3, while the purchase records above use _action 1, _start
  // 2, _end 3.
  ActionType action_type{};
  Text product_id;
  Text tab_name;
  Text mini_tab_name;
  ActionName action_name{};
  From from{};
  Type type{};
  ANALYTICS_FIELDS(eventName, action_type, product_id, tab_name, mini_tab_name, action_name, from, type)
};

struct Feature_CASH {
  ANALYTICS_ENUM(EventName, cash)
  ANALYTICS_ENUM(Type, NONE, _in, _out)
  EventName eventName{};
  Text placement;
  Text value;
  // Holds the _in or _out that the soft and hard currency records keep in action_name.
  Type type{};
  ANALYTICS_FIELDS(eventName, placement, value, type)
};

// Same field names as Feature_SOFT_CURRENCY, visited in a different order.
struct Feature_HARD_CURRENCY {
  ANALYTICS_ENUM(EventName, hard_currency)
  ANALYTICS_ENUM(ActionName, NONE, _in, _out)
  ANALYTICS_ENUM(ActionType, NONE, _action)
  EventName eventName{};
  Text placement;
  Text group_placement;
  Text currency;
  ActionName action_name{};
  Text value;
  ActionType action_type{};
  ANALYTICS_FIELDS(eventName, placement, group_placement, currency, action_name, value, action_type)
};

struct Feature_IN_APP_PURCHASE {
  ANALYTICS_ENUM(EventName, in_app_purchase)
  EventName eventName{};
  Text event_value_in_usd;
  Text product_id;
  ANALYTICS_FIELDS(eventName, event_value_in_usd, product_id)
};

struct Feature_USER_POSITION {
  ANALYTICS_ENUM(EventName, user_position)
  EventName eventName{};
  Text pos_x;
  Text pos_y;
  ANALYTICS_FIELDS(eventName, pos_x, pos_y)
};

// An event without parameters: the visitor is called once, for eventName.
struct Feature_APP_REMOVE {
  ANALYTICS_ENUM(EventName, app_remove)
  EventName eventName{};
  ANALYTICS_FIELDS(eventName)
};

struct Feature_SESSION_START {
  ANALYTICS_ENUM(EventName, session_start)
  EventName eventName{};
  ANALYTICS_FIELDS(eventName)
};

// These five carry their event name as text.
struct Feature_LEVEL_track_level {
  // Unlike the enumeration form, this starts as nullopt, so the caller has to assign the event
  // name.
  Text eventName;
  Text action_name;
  Text level;
  ANALYTICS_FIELDS(eventName, action_name, level)
};

struct Feature_iap {
  Text eventName;
  Text product_id;
  Text event_value_in_usd;
  ANALYTICS_FIELDS(eventName, product_id, event_value_in_usd)
};

struct Feature_iap_track_open_shop {
  Text eventName;
  Text action_type;
  Text action_name;
  Text type_shop;
  Text view_from;
  Text placement;
  ANALYTICS_FIELDS(eventName, action_type, action_name, type_shop, view_from, placement)
};

// The action fields are free text here, so a misspelt value compiles, where the enumerations of
// Feature_IAP_TRACK would reject it.
struct Feature_iap_track_purchase {
  Text eventName;
  Text action_type;
  Text action_name;
  Text type_shop;
  Text product_id;
  Text placement;
  Text error_message;
  ANALYTICS_FIELDS(eventName, action_type, action_name, type_shop, product_id, placement, error_message)
};

struct Feature_Currency {
  Text eventName;
  Text placement;
  Text group_placement;
  Text value;
  Text action_name;
  Text action_type;
  Text currency;
  ANALYTICS_FIELDS(eventName, placement, group_placement, value, action_name, action_type, currency)
};

// ---- User properties ------------------------------------------------------

ANALYTICS_NAMESPACE_ENUM(USER_PROPERTIES_TYPE, unlock_level, soft_currency_current, monet_iap, status_internet,
                         monet_reward_impression, monet_inter_impression, device_ram, device_chip, device_capacity)

struct USER_PROPERTIES {
  // Selects the one property this record describes. There is no NONE, so an untouched record names
  // unlock_level.
  USER_PROPERTIES_TYPE user_properties{};
  Text value;
  // The visitor gets two pairs, not one keyed by the property: for device_ram it sees
  // "user_properties" with value 6, then "value" with the text. MemberName turns the 6 into
  // "device_ram".
  ANALYTICS_FIELDS(user_properties, value)
};

}  // namespace Analytics
