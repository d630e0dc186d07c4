#pragma once
// Lookups, filters and in-place shuffling over arrays and lists.
//
// Entries that are handles count as empty when they are null, and a plat::Ref
// also once its object has been destroyed; Find and FindAll skip empty entries
// without calling the predicate. Find hands back a copy of the handle for
// handle elements and a pointer into the array for value elements, so a found
// record can be edited in place; "nothing" is an empty handle or nullptr.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/scene/object.h"

namespace ArrayExtension {

template <typename T>
using AddListCallBack = std::function<void(const T&)>;

namespace detail {
template <typename T> struct IsHandle : std::is_pointer<T> {};
template <typename T> struct IsHandle<std::shared_ptr<T>> : std::true_type {};
template <typename T> struct IsHandle<plat::Ref<T>> : std::true_type {};
}  // namespace detail

template <typename T>
concept HandleEntry = detail::IsHandle<std::remove_cvref_t<T>>::value;

template <typename T>
bool IsEmptyEntry(const T& entry) {
  if constexpr (HandleEntry<T>) {
    return entry == nullptr;
  } else {
    return false;
  }
}

template <typename R>
concept Sequence = std::ranges::forward_range<R>;

template <Sequence R>
using Element = std::ranges::range_value_t<R>;

// What Find returns over R: a copy of the handle, or a pointer to the element.
template <Sequence R>
using Found = std::conditional_t<HandleEntry<Element<R>>, Element<R>,
                                 std::add_pointer_t<std::remove_reference_t<std::ranges::range_reference_t<R>>>>;

template <Sequence R, typename Predicate>
Found<R> Find(R& source, Predicate&& match) {
  for (auto& entry : source) {
    if (IsEmptyEntry(entry) || !match(std::as_const(entry))) continue;
    if constexpr (HandleEntry<Element<R>>) {
      return entry;
    } else {
      return std::addressof(entry);
    }
  }
  return Found<R>{};
}

// An absent array finds nothing.
template <Sequence R, typename Predicate>
Found<R> Find(R* source, Predicate&& match) {
  return source ? Find(*source, std::forward<Predicate>(match)) : Found<R>{};
}

template <Sequence R, typename Predicate>
std::vector<Element<R>> FindAll(const R& source, Predicate&& match) {
  std::vector<Element<R>> found;
  for (const auto& entry : source)
    if (!IsEmptyEntry(entry) && match(entry)) found.push_back(entry);
  return found;
}

// An absent array gives nothing, not an empty array.
template <Sequence R, typename Predicate>
std::optional<std::vector<Element<R>>> FindAll(const R* source, Predicate&& match) {
  if (!source) return std::nullopt;
  return FindAll(*source, std::forward<Predicate>(match));
}

// Empty entries are passed to the predicate here. -1 when none matches.
template <Sequence R, typename Predicate>
  requires std::predicate<Predicate&, const Element<R>&>
int32_t FindIndex(const R& vs, Predicate&& find) {
  int32_t index = 0;
  for (const auto& entry : vs) {
    if (find(entry)) return index;
    ++index;
  }
  return -1;
}

// Index of the first element that is `e` (identity for handles). -1 when none.
template <Sequence R, typename E>
  requires(!std::predicate<E&, const Element<R>&>)
int32_t FindIndex(const R& vs, const E& e) {
  return FindIndex(vs, [&e](const Element<R>& entry) { return entry == e; });
}

template <Sequence R, typename E>
bool checkExist(const R& vs, const E& e) {
  return FindIndex(vs, e) >= 0;
}

// Index of the first text equal to `v`; 0 when none, the same as a match at 0.
int32_t findIndex(std::span<const std::string> vs, std::string_view v);

// The element closest to `target` (the first on a tie); 2147483647 when empty.
template <Sequence R>
  requires std::convertible_to<Element<R>, int32_t>
int32_t ClosestTo(const R& sequence, int32_t target) {
  int32_t closest = INT32_MAX;
  int64_t best = INT32_MAX;
  for (int32_t value : sequence) {
    const int64_t difference = std::abs(static_cast<int64_t>(value) - target);
    if (difference < best) {
      best = difference;
      closest = value;
    }
  }
  return closest;
}

template <typename T>
void AddTo(T item, std::vector<T>& arr) {
  arr.push_back(std::move(item));
}

// A copy without the element at `index`; std::invalid_argument for an index
// outside the array.
template <typename T>
std::vector<T> RemoveAt(const std::vector<T>& source, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= source.size())
    throw std::invalid_argument("RemoveAt: index " + std::to_string(index) + " is outside the array");
  std::vector<T> rest;
  rest.reserve(source.size() - 1);
  rest.insert(rest.end(), source.begin(), source.begin() + index);
  rest.insert(rest.end(), source.begin() + index + 1, source.end());
  return rest;
}

// A copy without the first element equal to `element`; std::invalid_argument
// when there is none.
template <typename T>
std::vector<T> Remove(const std::vector<T>& source, const T& element) {
  const auto it = std::find(source.begin(), source.end(), element);
  return RemoveAt(source, it == source.end() ? -1 : static_cast<int32_t>(it - source.begin()));
}

// At most `quantity` matches when it is positive, all of them otherwise.
template <typename T, typename Predicate>
std::vector<T> FindQuantity(const std::vector<T>& list, int32_t quantity, Predicate&& match) {
  std::vector<T> found;
  for (const T& entry : list) {
    if (quantity > 0 && static_cast<int64_t>(found.size()) >= quantity) break;
    if (match(entry)) found.push_back(entry);
  }
  return found;
}

// Matches from `startIndex` on, up to the first element meeting `matchCondition`.
// A negative start is logged and finds nothing.
template <typename T, typename Predicate, typename Condition>
std::vector<T> FindAllUntil(const std::vector<T>& list, int32_t startIndex, Predicate&& match,
                            Condition&& matchCondition) {
  std::vector<T> found;
  if (startIndex < 0) {
    plat::Log::Warning("FindAllUntil: start index " + std::to_string(startIndex) + " is negative");
    return found;
  }
  for (size_t i = static_cast<size_t>(startIndex); i < list.size(); ++i) {
    if (matchCondition(list[i])) break;
    if (match(list[i])) found.push_back(list[i]);
  }
  return found;
}

// Adds each element of `another` in order, skipping ones already present when
// `checkExist`; `callback`, when given, hears of each element added.
template <typename T>
void addFromList(std::vector<T>& list, std::span<const T> another, const AddListCallBack<T>& callback,
                 bool checkExist) {
  for (const T& entry : another) {
    if (checkExist && std::find(list.begin(), list.end(), entry) != list.end()) continue;
    list.push_back(entry);
    if (callback) callback(entry);
  }
}

// Fisher-Yates from the end, drawing from the engine's random source.
template <std::ranges::random_access_range R>
void Shuffle(R&& list) {
  using std::swap;
  auto first = std::ranges::begin(list);
  auto n = static_cast<int32_t>(std::ranges::size(list));
  while (n > 1) {
    // Clamped so a source that breaks its range cannot index past the list.
    const int32_t k = std::clamp(plat::Random::Range(0, n), 0, n - 1);
    --n;
    swap(first[k], first[n]);
  }
}

}  // namespace ArrayExtension
