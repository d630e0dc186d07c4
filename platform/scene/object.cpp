#include "platform/scene/object.h"

namespace plat {
namespace {
int32_t g_next_instance_id = 1;
}

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
  static std::vector<Slot> slots;
  return slots;
}

std::vector<uint32_t>& ObjectRegistry::FreeSlots() {
  static std::vector<uint32_t> free_slots;
  return free_slots;
}

Object* ObjectRegistry::Resolve(uint32_t slot, uint32_t generation) {
  auto& slots = Slots();
  if (slot >= slots.size()) return nullptr;
  const Slot& s = slots[slot];
  return s.generation == generation ? s.object : nullptr;
}

size_t ObjectRegistry::LiveCount() { return Slots().size() - FreeSlots().size(); }

Object::Object() : instance_id_(g_next_instance_id++) {
  auto& slots = ObjectRegistry::Slots();
  auto& free_slots = ObjectRegistry::FreeSlots();
  if (!free_slots.empty()) {
    slot_ = free_slots.back();
    free_slots.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[slot_].object = this;
  generation_ = slots[slot_].generation;
}

Object::~Object() {
  auto& s = ObjectRegistry::Slots()[slot_];
  s.object = nullptr;
  // Unsigned wrap-around is defined; 0 is kept for "empty handle".
  s.generation = s.generation + 1u == 0u ? 1u : s.generation + 1u;
  ObjectRegistry::FreeSlots().push_back(slot_);
}

}  // namespace plat
