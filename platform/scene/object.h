#pragma once
// Base of everything the scene graph owns (game objects and components), and
// the generation-checked handle that code keeps instead of a raw pointer.
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <string>
#include <vector>

#include "platform/scene/object_storage.h"

namespace plat {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Game objects and components live in pooled storage (ObjectStorage).
  static void* operator new(std::size_t size) { return ObjectStorage::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { ObjectStorage::Release(block, size); }
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* block, std::align_val_t align) noexcept { ::operator delete(block, align); }

  // Unique for the run; never reused.
  int32_t GetInstanceID() const { return instance_id_; }
  uint32_t HandleIndex() const { return slot_; }
  uint32_t HandleGeneration() const { return generation_; }

 private:
  int32_t instance_id_;
  uint32_t slot_;
  uint32_t generation_;
};

// Slot table behind every handle. A slot's generation moves on when its object
// dies, so an old handle to that slot no longer resolves.
class ObjectRegistry {
 public:
  // Inline: every handle dereference comes through here.
  static Object* Resolve(uint32_t slot, uint32_t generation) {
    if (slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    return s.generation == generation ? s.object : nullptr;
  }
  static size_t LiveCount() { return slots_.size() - free_slots_.size(); }

 private:
  friend class Object;
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static inline std::vector<Slot> slots_;
  static inline std::vector<uint32_t> free_slots_;
};

// Weak handle to a game object or component. Tests false once the target is
// destroyed: the C++ form of "a destroyed object compares equal to null".
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: implicit like a pointer
    if (target) {
      slot_ = static_cast<const Object*>(target)->HandleIndex();
      generation_ = static_cast<const Object*>(target)->HandleGeneration();
    }
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(ObjectRegistry::Resolve(slot_, generation_));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  // Equality of identity; two handles to one destroyed object stay equal.
  bool operator==(const Ref& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { slot_ = 0; generation_ = 0; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace plat
