#pragma once
// The engine instance: owns every game object, the scenes, the clock, the
// routines and delayed calls, and the frame systems, and runs the frame loop.
//
// One frame, in order:
//   time advances -> BeginFrame (input) -> fixed steps (physics) -> Start of
//   new components -> Update -> due delayed calls -> routines -> AfterUpdate
//   (tweens) -> scene operations -> LateUpdate -> AfterLateUpdate ->
//   end-of-frame routines -> EndFrame (drawing) -> deferred destroys.
//
// Headless runs step a fixed delta, so a seed and an input script reproduce a
// run exactly. There is one current World at a time; the static facades
// (Time, scene lookups) read it.
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/routine/routine.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/template.h"
#include "platform/time/time.h"
#include "platform/world/frame_system.h"

namespace plat {

class SceneManager;
class RoutineScheduler;
class DelayedCalls;

struct WorldConfig {
  float fixed_delta = 1.0f / 60.0f;  // headless step
  uint32_t seed = 1;
};

class World {
 public:
  explicit World(WorldConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* TryCurrent();

  // Objects.
  GameObject* CreateGameObject(std::string name = "New Game Object", Transform* parent = nullptr);
  // Deferred to the end of the frame (or `delay` seconds of scaled time later).
  void Destroy(GameObject* object, float delay = 0);
  void Destroy(Component* component, float delay = 0);
  // At once; safe in the middle of an update pass.
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);
  void DontDestroyOnLoad(GameObject* object);

  // Creation order; destroyed objects are skipped.
  template <typename Fn> void ForEachObject(Fn&& fn) const {
    for (size_t i = 0; i < objects_.size(); ++i)
      if (objects_[i] && !objects_[i]->IsDestroying()) fn(*objects_[i]);
  }
  template <typename T> T* FindObjectOfType(bool include_inactive = false) const {
    for (auto& o : objects_)
      if (o && !o->IsDestroying() && (include_inactive || o->activeInHierarchy()))
        if (T* t = o->template GetComponent<T>()) return t;
    return nullptr;
  }
  template <typename T> std::vector<T*> FindObjectsOfType(bool include_inactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_)
      if (o && !o->IsDestroying() && (include_inactive || o->activeInHierarchy()))
        for (T* t : o->template GetComponents<T>()) out.push_back(t);
    return out;
  }
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

  // Frame loop.
  void Step();                      // one frame of the fixed headless delta
  void Step(double real_delta);     // one frame of the given real seconds
  void RunFrames(int64_t frames);
  // Asks the loop to end; components get OnApplicationQuit at once.
  void Quit();
  bool QuitRequested() const { return quit_requested_; }
  float FixedDelta() const { return config_.fixed_delta; }
  // The Update and LateUpdate calls a frame makes now: only live components
  // whose type overrides a step are visited.
  size_t StepCallsPerFrame() const {
    return step_lists_[kUpdateList].items.size() - step_lists_[kUpdateList].holes +
           step_lists_[kLateUpdateList].items.size() - step_lists_[kLateUpdateList].holes;
  }

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  SceneManager& scenes() { return *scenes_; }
  RoutineScheduler& routines() { return *routines_; }
  DelayedCalls& delayedCalls() { return *delayed_; }

  // The frame system of type T, made on first use.
  // Per-frame code asks for systems often: a slot per type answers without
  // the map's lookup by type name.
  template <typename T> T& System() {
    const size_t slot = SystemSlot<T>();
    if (slot < system_slots_.size() && system_slots_[slot]) return static_cast<T&>(*system_slots_[slot]);
    auto it = systems_.find(std::type_index(typeid(T)));
    if (it != systems_.end()) {
      CacheSystem(slot, it->second.get());
      return static_cast<T&>(*it->second);
    }
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    AddSystem(std::type_index(typeid(T)), std::move(owned));
    CacheSystem(slot, &ref);
    return ref;
  }
  template <typename T> T* FindSystem() const {
    const size_t slot = SystemSlot<T>();
    if (slot < system_slots_.size() && system_slots_[slot]) return static_cast<T*>(system_slots_[slot]);
    auto it = systems_.find(std::type_index(typeid(T)));
    if (it == systems_.end()) return nullptr;
    CacheSystem(slot, it->second.get());
    return static_cast<T*>(it->second.get());
  }

  // While held, new objects and components wait to be woken until the last
  // hold ends, so templates and scenes are complete before any Awake runs.
  class ConstructionScope {
   public:
    explicit ConstructionScope(World& world);
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    World& world_;
  };

  // Runs one engine callback; an exception is logged with its message and the frame goes on.
  template <typename Fn> static void Guard(const Component* component, const char* step, Fn&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      LogStepFailure(component, step, e.what());
    } catch (...) {
      LogStepFailure(component, step, "unknown exception");
    }
  }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class SceneManager;

  static void LogStepFailure(const Component* component, const char* step, const char* what);
  void AddSystem(std::type_index type, std::unique_ptr<FrameSystem> system);
  template <typename T> static size_t SystemSlot() {
    static const size_t slot = next_system_slot_++;
    return slot;
  }
  void CacheSystem(size_t slot, FrameSystem* system) const;
  void RegisterObject(std::unique_ptr<GameObject> object);
  // Brings every component of the subtree in line with its active and enabled
  // state, running Awake, OnEnable and OnDisable as needed.
  void Reconcile(GameObject& object);
  void NotifyChildrenChanged(GameObject& parent);
  void ReconcileComponent(Component& component);
  void RefreshHierarchyActive(GameObject& object);
  void SetLive(Component& component, bool live);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void ProcessDestroyQueue();
  void CompactStorage();
  void RunStarts();
  template <typename Fn> void ForEachSystem(Fn&& fn);

  WorldConfig config_;
  TimeState time_;
  bool quit_requested_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  size_t object_holes_ = 0;
  // Live components that override Update, LateUpdate or OnApplicationQuit,
  // one list per step, in enable order; holes are nullptr.
  struct StepList {
    std::vector<Component*> items;
    size_t holes = 0;
  };
  enum : uint8_t { kUpdateList, kLateUpdateList, kQuitList, kStepLists };
  StepList step_lists_[kStepLists];
  std::vector<Ref<Component>> pending_start_;
  struct PendingDestroy {
    Ref<Object> target;
    bool is_object;
    double due;
  };
  std::vector<PendingDestroy> destroy_queue_;
  int construction_depth_ = 0;
  std::vector<Ref<GameObject>> constructed_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<DelayedCalls> delayed_;
  std::map<std::type_index, std::unique_ptr<FrameSystem>> systems_;
  static inline size_t next_system_slot_ = 0;
  mutable std::vector<FrameSystem*> system_slots_;  // by SystemSlot<T>(); empty while tearing down
  bool tearing_down_ = false;
  std::vector<FrameSystem*> ordered_systems_;
  std::vector<FrameSystem*> phase_systems_;  // the phase being run
  World* previous_current_ = nullptr;
};

// Shortcuts on the current World, in the engine's usual spelling.
inline void Destroy(GameObject* object, float delay = 0) { World::Current().Destroy(object, delay); }
inline void Destroy(Component* component, float delay = 0) { World::Current().Destroy(component, delay); }
inline void DestroyImmediate(GameObject* object) { World::Current().DestroyImmediate(object); }
inline void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }
template <typename T> T* FindObjectOfType(bool include_inactive = false) {
  return World::Current().FindObjectOfType<T>(include_inactive);
}
template <typename T> std::vector<T*> FindObjectsOfType(bool include_inactive = false) {
  return World::Current().FindObjectsOfType<T>(include_inactive);
}

}  // namespace plat
