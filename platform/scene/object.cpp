/*
 * Gives each object its instance id and a registry slot, through which Ref finds it until the
 * destructor empties the slot.
 */
#include "platform/scene/object.h"

namespace plat {
namespace {
int32_t g_next_instance_id = 1;
}

Object::Object() : instance_id_(g_next_instance_id++) {
  auto& slots = ObjectRegistry::slots_;
  auto& free_slots = ObjectRegistry::free_slots_;
  if (!free_slots.empty()) {
    slot_ = free_slots.back();
    free_slots.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[slot_].object = this;
  // The first object in a slot gets 1, the next 2, so a Ref still holding 1 resolves to null.
  generation_ = slots[slot_].generation;
}

Object::~Object() {
  auto& s = ObjectRegistry::slots_[slot_];
  s.object = nullptr;
  // Unsigned wrap-around is defined; 0 is kept for "empty handle".
  s.generation = s.generation + 1u == 0u ? 1u : s.generation + 1u;
  ObjectRegistry::free_slots_.push_back(slot_);
}

}  // namespace plat
