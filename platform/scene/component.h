#pragma once
// Base of every behaviour on a game object. The engine calls the lifecycle
// steps; game code overrides the ones it needs.
//
// Order: Awake when the object is first active (at once when added to an
// active object), OnEnable each time it becomes active and enabled, Start
// before its first Update, Update and LateUpdate each frame while active and
// enabled, OnDisable when it stops being so, OnDestroy once before it dies.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/routine/routine.h"
#include "platform/scene/object.h"

namespace plat {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *game_object_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return live_; }

  template <typename T> T* GetComponent() const;
  template <typename T> T* GetComponentInChildren(bool include_inactive = false) const;
  template <typename T> T* GetComponentInParent(bool include_inactive = false) const;

  // Named operations: what scene data, delayed calls and messages call by name.
  void DefineOperation(std::string name, std::function<void()> operation);
  bool HasOperation(std::string_view name) const;
  // Runs the named operation; false when this component has none by that name.
  bool CallOperation(std::string_view name);

  // Routines run on this component's behalf and stop when it is disabled or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Calls the named operation after `delay` seconds of scaled time
  // (then every `repeat` seconds when repeat > 0).
  void Invoke(std::string_view operation, float delay, float repeat = 0);
  void CancelInvoke(std::string_view operation);
  void CancelInvoke();
  bool IsInvoking(std::string_view operation) const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  // The object's list of children changed: a child was added, removed
  // (reparented or destroyed) or moved to another sibling place. Only live
  // components hear it, so a layout built in a template waits for its Start.
  virtual void OnTransformChildrenChanged() {}

 private:
  friend class GameObject;
  friend class World;

  template <typename T> friend struct ComponentSteps;

  // The per-frame steps of this component's type (ComponentSteps).
  enum StepBits : uint8_t { kUpdate = 1, kLateUpdate = 2, kApplicationQuit = 4, kStart = 8, kChildrenChanged = 16 };

  GameObject* game_object_ = nullptr;
  std::map<std::string, std::function<void()>, std::less<>> operations_;
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool live_ = false;  // active in hierarchy, enabled, and OnEnable has run
  bool destroying_ = false;
  uint8_t steps_ = 0;
  uint32_t step_index_[3] = {};  // places in the World's Update, LateUpdate and quit lists while live
};

// The steps a component type overrides. Only components with a per-frame
// step join the World's stepping list, so idle components cost nothing a
// frame. An override the engine cannot name (declared private or protected
// in the type) counts as one; only a step visibly inherited from Component
// does not.
template <typename T> struct ComponentSteps {
#define PLAT_OVERRIDES_STEP(step)                                         \
  [] {                                                                    \
    if constexpr (requires { &T::step; })                                 \
      return !std::is_same_v<decltype(&T::step), void (Component::*)()>; \
    else                                                                  \
      return true;                                                        \
  }()
  static constexpr uint8_t value =
      (PLAT_OVERRIDES_STEP(Update) ? Component::kUpdate : 0) |
      (PLAT_OVERRIDES_STEP(LateUpdate) ? Component::kLateUpdate : 0) |
      (PLAT_OVERRIDES_STEP(OnApplicationQuit) ? Component::kApplicationQuit : 0) |
      (PLAT_OVERRIDES_STEP(Start) ? Component::kStart : 0) |
      (PLAT_OVERRIDES_STEP(OnTransformChildrenChanged) ? Component::kChildrenChanged : 0);
#undef PLAT_OVERRIDES_STEP
};

}  // namespace plat

#include "platform/scene/game_object.h"

namespace plat {

template <typename T> T* Component::GetComponent() const { return game_object_->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool include_inactive) const {
  return game_object_->GetComponentInChildren<T>(include_inactive);
}
template <typename T> T* Component::GetComponentInParent(bool include_inactive) const {
  return game_object_->GetComponentInParent<T>(include_inactive);
}

}  // namespace plat
