#pragma once
// A list whose capacity is fixed when it is made: the board's working sets are
// filled and cleared many times per move and must not allocate. It never grows
// (an addition to a full array is dropped) and removal does not keep order
// (the last element moves into the hole).
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

template <typename T>
class DynamicArray {
 public:
  static constexpr const char* kInvalidIndexText = "Chỉ số không hợp lệ.";

  // Throws std::length_error for a negative capacity.
  explicit DynamicArray(int32_t capacity)
      : items_(MakeSlots(capacity)), capacity_(capacity) {}

  DynamicArray(const DynamicArray& other)
      : items_(MakeSlots(other.capacity_)), capacity_(other.capacity_), capitalCount_(other.capitalCount_) {
    std::copy(other.begin(), other.end(), items_.get());
  }
  DynamicArray& operator=(const DynamicArray& other) {
    if (this != &other) *this = DynamicArray(other);
    return *this;
  }
  // A moved-from array is empty with capacity 0.
  DynamicArray(DynamicArray&& other) noexcept
      : items_(std::move(other.items_)),
        capacity_(std::exchange(other.capacity_, 0)),
        capitalCount_(std::exchange(other.capitalCount_, 0)) {}
  DynamicArray& operator=(DynamicArray&& other) noexcept {
    items_ = std::move(other.items_);
    capacity_ = std::exchange(other.capacity_, 0);
    capitalCount_ = std::exchange(other.capitalCount_, 0);
    return *this;
  }

  int32_t Count() const { return capitalCount_; }
  int32_t Capacity() const { return capacity_; }

  // Only slots below Count() are reachable; anything else throws
  // std::out_of_range with kInvalidIndexText.
  T& operator[](int32_t index) { return items_[CheckedIndex(index)]; }
  const T& operator[](int32_t index) const { return items_[CheckedIndex(index)]; }

  void Add(T item) {
    if (capitalCount_ < capacity_) items_[capitalCount_++] = std::move(item);
  }

  void AddRange(const DynamicArray& other) {
    // Read the count first so adding an array to itself copies it once.
    const int32_t count = other.capitalCount_;
    for (int32_t i = 0; i < count; ++i) Add(other.items_[i]);
  }

  void AddRange(std::span<const T> array) {
    for (const T& item : array) Add(item);
  }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  int32_t IndexOf(const T& item) const {
    for (int32_t i = 0; i < capitalCount_; ++i)
      if (items_[i] == item) return i;
    return -1;
  }

  // A bad index is reported on standard output and changes nothing.
  void RemoveAt(int32_t index) {
    if (index < 0 || index >= capitalCount_) {
      std::cout << kInvalidIndexText << '\n';
      return;
    }
    --capitalCount_;
    items_[index] = std::move(items_[capitalCount_]);
    items_[capitalCount_] = T{};
  }

  void Remove(const T& element) {
    const int32_t index = IndexOf(element);
    if (index >= 0) RemoveAt(index);
  }

  // Scans from the end, so the element a removal moves into the hole has
  // already been tested: every element is tested once.
  template <typename Predicate>
  void RemoveAll(Predicate&& match) {
    for (int32_t i = capitalCount_ - 1; i >= 0; --i)
      if (match(std::as_const(items_[i]))) RemoveAt(i);
  }

  void Clear() {
    for (int32_t i = 0; i < capitalCount_; ++i) items_[i] = T{};
    capitalCount_ = 0;
  }

  T* begin() { return items_.get(); }
  T* end() { return items_.get() + capitalCount_; }
  const T* begin() const { return items_.get(); }
  const T* end() const { return items_.get() + capitalCount_; }

 private:
  static std::unique_ptr<T[]> MakeSlots(int32_t capacity) {
    if (capacity < 0) throw std::length_error("DynamicArray capacity must not be negative");
    return std::make_unique<T[]>(static_cast<size_t>(capacity));
  }

  int32_t CheckedIndex(int32_t index) const {
    if (index < 0 || index >= capitalCount_) throw std::out_of_range(kInvalidIndexText);
    return index;
  }

  std::unique_ptr<T[]> items_;
  int32_t capacity_ = 0;
  int32_t capitalCount_ = 0;
};
