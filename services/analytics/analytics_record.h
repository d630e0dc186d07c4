#pragma once
// The machinery of the analytics records: enumerations that know their member
// names and records that list their fields in declared order, so one generic
// encoder turns any record into an event.
//
//   struct Feature_LOADING_SCREEN {
//     ANALYTICS_ENUM(EventName, loading_screen)
//     ANALYTICS_ENUM(ActionName, NONE, _start, _end)
//     EventName eventName{};
//     ActionName action_name{};
//     Text duration;
//     ANALYTICS_FIELDS(eventName, action_name, duration)
//   };
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Analytics {

// A text field: nullopt is "not set" and is never sent; "" is sent empty.
using Text = std::optional<std::string>;

namespace detail {

constexpr size_t CountNames(std::string_view list) {
  size_t count = 1;
  for (char c : list) count += c == ',';
  return count;
}

constexpr bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t'; }

template <size_t N>
constexpr std::array<std::string_view, N> SplitNames(std::string_view list) {
  std::array<std::string_view, N> names{};
  size_t index = 0, begin = 0;
  for (size_t i = 0; i <= list.size(); ++i) {
    if (i < list.size() && list[i] != ',') continue;
    size_t first = begin, last = i;
    while (first < last && IsSpace(list[first])) ++first;
    while (last > first && IsSpace(list[last - 1])) --last;
    names[index++] = list.substr(first, last - first);
    begin = i + 1;
  }
  return names;
}

}  // namespace detail

// The name of an enumeration value, or empty when the value has no member.
template <typename E>
std::string_view MemberName(E value) {
  const std::span<const std::string_view> names = MemberNames(E{});
  const auto index = static_cast<size_t>(value);
  return index < names.size() ? names[index] : std::string_view{};
}

}  // namespace Analytics

// An enumeration nested in a record, numbered from 0 in the order listed; its
// member names are found through MemberNames(E).
#define ANALYTICS_ENUM(Name, ...)                                                                             \
  enum class Name : int { __VA_ARGS__ };                                                                      \
  friend std::span<const std::string_view> MemberNames(Name) {                                                \
    static constexpr auto kNames =                                                                            \
        ::Analytics::detail::SplitNames<::Analytics::detail::CountNames(#__VA_ARGS__)>(#__VA_ARGS__);         \
    return kNames;                                                                                            \
  }

// The same at namespace scope.
#define ANALYTICS_NAMESPACE_ENUM(Name, ...)                                                                   \
  enum class Name : int { __VA_ARGS__ };                                                                      \
  inline std::span<const std::string_view> MemberNames(Name) {                                                \
    static constexpr auto kNames =                                                                            \
        ::Analytics::detail::SplitNames<::Analytics::detail::CountNames(#__VA_ARGS__)>(#__VA_ARGS__);         \
    return kNames;                                                                                            \
  }

#define ANALYTICS_PARENS ()
#define ANALYTICS_EXPAND(...) ANALYTICS_EXPAND3(ANALYTICS_EXPAND3(ANALYTICS_EXPAND3(ANALYTICS_EXPAND3(__VA_ARGS__))))
#define ANALYTICS_EXPAND3(...) ANALYTICS_EXPAND2(ANALYTICS_EXPAND2(ANALYTICS_EXPAND2(ANALYTICS_EXPAND2(__VA_ARGS__))))
#define ANALYTICS_EXPAND2(...) ANALYTICS_EXPAND1(ANALYTICS_EXPAND1(ANALYTICS_EXPAND1(ANALYTICS_EXPAND1(__VA_ARGS__))))
#define ANALYTICS_EXPAND1(...) __VA_ARGS__
#define ANALYTICS_FOR_EACH(macro, ...) __VA_OPT__(ANALYTICS_EXPAND(ANALYTICS_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define ANALYTICS_FOR_EACH_HELPER(macro, a1, ...) \
  macro(a1) __VA_OPT__(ANALYTICS_FOR_EACH_AGAIN ANALYTICS_PARENS(macro, __VA_ARGS__))
#define ANALYTICS_FOR_EACH_AGAIN() ANALYTICS_FOR_EACH_HELPER
#define ANALYTICS_VISIT_FIELD(field) visit(#field, record.field);
#define ANALYTICS_FIELD_NAME(field) #field,

// The record's fields in declared order: ForEachField(record, visit) calls
// visit(name, value) for each, and kFieldNames lists the names.
#define ANALYTICS_FIELDS(...)                                                          \
  template <typename Record, typename Visit>                                           \
  static void ForEachField(const Record& record, Visit&& visit) {                      \
    ANALYTICS_FOR_EACH(ANALYTICS_VISIT_FIELD, __VA_ARGS__)                             \
  }                                                                                    \
  static constexpr std::string_view kFieldNames[] = {ANALYTICS_FOR_EACH(ANALYTICS_FIELD_NAME, __VA_ARGS__)};
