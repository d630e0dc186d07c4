/*
 * Owns the game objects, frame systems, routines and delayed calls, and drives them one frame at a
 * time. Creation runs inside a ConstructionScope, whose outermost end refreshes the activity flags
 * and then reconciles, which brings Awake, OnEnable and OnDisable. SetLive enters a component in
 * the step lists that Step walks. Because callbacks may create, disable or destroy things, removal
 * leaves holes in the lists, weak handles are checked again after calls, and Destroy only queues.
 * The queue and the compaction run at the end of Step.
 */
#include "platform/world/world.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/scene/scene_manager.h"
#include "platform/world/delayed_calls.h"

namespace plat {
namespace {
World* g_current = nullptr;
}

World::World(WorldConfig config)
    : config_(config),
      scenes_(std::make_unique<SceneManager>(*this)),
      routines_(std::make_unique<RoutineScheduler>(time_)),
      delayed_(std::make_unique<DelayedCalls>(time_)) {
  // The destructor puts this World back as current, so nested Worlds must end in the reverse order
  // of their creation.
  previous_current_ = g_current;
  g_current = this;
  Random::InitState(config.seed);
}

// Objects go before systems, routines and delayed calls, because their disable and destroy steps
// still use them. The index loop also reaches roots that those steps create.
World::~World() {
  // Tear down as a quit would: every object gets its disable and destroy steps.
  for (size_t i = 0; i < objects_.size(); ++i)
    if (GameObject* o = objects_[i].get(); o && !o->destroying_ && !o->transform().parent()) DestroyNow(*o);
  objects_.clear();
  // Systems may look each other up as they go: from here on through the map only.
  tearing_down_ = true;
  system_slots_.clear();
  systems_.clear();
  ordered_systems_.clear();
  routines_.reset();
  g_current = previous_current_;
}

World& World::Current() {
  if (!g_current) {
    Log::Error("No World is running");
    std::terminate();
  }
  return *g_current;
}

// Null when no World runs, where Current would end the process.
World* World::TryCurrent() { return g_current; }

void World::LogStepFailure(const Component* component, const char* step, const char* what) {
  Log::Error(std::string(component ? component->name() : "") + " " + step + ": " + what);
}

void World::CacheSystem(size_t slot, FrameSystem* system) const {
  // During teardown a cached pointer could outlive its system, so lookups must keep going through
  // the map.
  if (tearing_down_) return;
  if (slot >= system_slots_.size()) system_slots_.resize(slot + 1, nullptr);
  system_slots_[slot] = system;
}

// The map owns the system and the vector holds the running order. The stable sort keeps systems of
// equal Order in creation order, so one at -50 runs before those at 0, which stay as they were
// made.
void World::AddSystem(std::type_index type, std::unique_ptr<FrameSystem> system) {
  FrameSystem* raw = system.get();
  systems_.emplace(type, std::move(system));
  ordered_systems_.push_back(raw);
  std::stable_sort(ordered_systems_.begin(), ordered_systems_.end(),
                   [](FrameSystem* a, FrameSystem* b) { return a->Order() < b->Order(); });
}

// ---- objects ---------------------------------------------------------------

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* raw = object.get();
  // Handle 0 stands for having no active scene.
  raw->scene_ = scenes_->GetActiveScene() ? scenes_->GetActiveScene()->handle : 0;
  RegisterObject(std::move(object));
  {
    // If this is the outermost scope, its end activates and reconciles the object before the
    // return. Inside another scope that waits for the outer end.
    ConstructionScope scope(*this);
    if (parent) raw->transform().SetParent(parent, false);
    constructed_.push_back(Ref<GameObject>(raw));
  }
  return raw;
}

// The transform is made here as the first component, so an object has one before other code sees
// it. storage_index_ is the object's slot in objects_; DestroyNow finds the slot by it, and
// CompactStorage must keep it right.
void World::RegisterObject(std::unique_ptr<GameObject> object) {
  object->storage_index_ = objects_.size();
  object->transform_ = static_cast<Transform*>(
      object->components_.emplace_back(std::unique_ptr<Component>(new Transform())).get());
  object->transform_->game_object_ = object.get();
  objects_.push_back(std::move(object));
}

World::ConstructionScope::ConstructionScope(World& world) : world_(world) { ++world_.construction_depth_; }

World::ConstructionScope::~ConstructionScope() {
  if (--world_.construction_depth_ > 0) return;
  // Taken out first: an Awake below may create objects, and their own scope then fills and handles
  // a fresh list.
  auto built = std::move(world_.constructed_);
  world_.constructed_.clear();
  // The whole tree is active before any Awake runs, so an early object's
  // Awake finds the objects built after it (a manager looking up another).
  for (auto& ref : built)
    if (GameObject* o = ref.Get()) world_.RefreshHierarchyActive(*o);
  // Parents first, so each subtree wakes in hierarchy order.
  for (auto& ref : built)
    if (GameObject* o = ref.Get()) world_.Reconcile(*o);
}

// Works from the parent's flag, so the parent must be up to date first. It changes flags only; the
// callbacks that follow from them come from Reconcile.
void World::RefreshHierarchyActive(GameObject& object) {
  Transform* parent = object.transform().parent();
  object.active_in_hierarchy_ =
      object.active_self_ && !object.destroying_ && (!parent || parent->gameObject().active_in_hierarchy_);
  for (Transform* child : object.transform().children()) RefreshHierarchyActive(child->gameObject());
}

void World::Reconcile(GameObject& object) {
  if (construction_depth_ > 0) return;
  Ref<GameObject> self(&object);
  // Index loops: callbacks may add components or children as we go.
  for (size_t i = 0; self && i < object.components_.size(); ++i) ReconcileComponent(*object.components_[i]);
  if (!self) return;
  for (size_t i = 0; self && i < object.transform().children().size(); ++i)
    Reconcile(object.transform().children()[i]->gameObject());
}

void World::ReconcileComponent(Component& c) {
  if (construction_depth_ > 0) return;
  Ref<Component> self(&c);
  GameObject& object = c.gameObject();
  // A disabled component on an active object gets Awake too; only going live needs enabled_.
  if (object.active_in_hierarchy_ && !c.awakened_ && !c.destroying_) {
    c.awakened_ = true;
    Guard(&c, "Awake", [&] { c.Awake(); });
    if (!self) return;
  }
  // Worked out after Awake, which may have disabled the component or deactivated its object.
  const bool want_live = object.active_in_hierarchy_ && c.enabled_ && !c.destroying_ && c.awakened_;
  if (want_live != c.live_) SetLive(c, want_live);
}

void World::SetLive(Component& c, bool live) {
  // Entry l is the flag for step_lists_[l], so this order must match the list index constants.
  static constexpr uint8_t kListStep[kStepLists] = {Component::kUpdate, Component::kLateUpdate,
                                                    Component::kApplicationQuit};
  // Set before the callbacks, so a reconcile from inside OnEnable or OnDisable finds no change and
  // does not repeat the step.
  c.live_ = live;
  if (live) {
    for (uint8_t l = 0; l < kStepLists; ++l)
      if (c.steps_ & kListStep[l]) {
        // The position is remembered so that disabling can empty the slot without a search.
        c.step_index_[l] = static_cast<uint32_t>(step_lists_[l].items.size());
        step_lists_[l].items.push_back(&c);
      }
    // A component with neither Start nor a per-frame step has nothing to start.
    if (!c.started_) {
      // Turned off and on again before its Start, a component is queued twice; RunStarts skips the
      // second entry because started_ is set by then.
      if (c.steps_ & (Component::kStart | Component::kUpdate | Component::kLateUpdate))
        pending_start_.push_back(Ref<Component>(&c));
      else
        c.started_ = true;
    }
    Guard(&c, "OnEnable", [&] { c.OnEnable(); });
  } else {
    for (uint8_t l = 0; l < kStepLists; ++l) {
      StepList& list = step_lists_[l];
      if ((c.steps_ & kListStep[l]) && c.step_index_[l] < list.items.size() && list.items[c.step_index_[l]] == &c) {
        // Emptied rather than erased, since Step may be walking this list by index.
        list.items[c.step_index_[l]] = nullptr;
        ++list.holes;
      }
    }
    // Disabling is enough to end the component's routines and delayed calls, and enabling it again
    // does not bring them back.
    routines_->StopAll(&c);
    delayed_->CancelAll(&c);
    Guard(&c, "OnDisable", [&] { c.OnDisable(); });
  }
}

// The object stays live until the queue is processed at the end of a frame. Asking twice is
// harmless: the second entry finds its target gone.
void World::Destroy(GameObject* object, float delay) {
  if (!object || object->destroying_) return;
  if (delay > 0) {
    destroy_queue_.push_back({Ref<Object>(object), true, time_.time + delay});
    return;
  }
  destroy_queue_.push_back({Ref<Object>(object), true, time_.time});
}

void World::Destroy(Component* component, float delay) {
  if (!component || component->destroying_) return;
  // The object keeps a raw pointer to its transform and uses it throughout, so the transform must
  // last as long as the object.
  if (dynamic_cast<Transform*>(component)) {
    Log::Error("Destroying the transform component is not permitted; destroy the game object instead");
    return;
  }
  destroy_queue_.push_back({Ref<Object>(component), false, time_.time + std::max(0.0f, delay)});
}

void World::DestroyImmediate(GameObject* object) {
  if (object && !object->destroying_) DestroyNow(*object);
}

void World::DestroyImmediate(Component* component) {
  if (!component || component->destroying_ || dynamic_cast<Transform*>(component)) return;
  DestroyComponentNow(*component);
}

void World::DestroyNow(GameObject& object) {
  // Disable the whole subtree first (OnDisable), then destroy it (OnDestroy).
  Ref<GameObject> self(&object);
  // A destroying object counts as inactive, so the refresh and reconcile below switch off the
  // whole subtree.
  object.destroying_ = true;
  RefreshHierarchyActive(object);
  Reconcile(object);
  if (!self) return;
  std::vector<Ref<GameObject>> subtree;
  Transform::NoteHierarchyChange();
  std::function<void(GameObject&)> collect = [&](GameObject& g) {
    g.destroying_ = true;
    subtree.push_back(Ref<GameObject>(&g));
    for (Transform* child : g.transform().children()) collect(child->gameObject());
  };
  // Collects parents before children; the freeing loop walks the list backwards.
  collect(object);
  for (auto& ref : subtree)
    if (GameObject* g = ref.Get())
      for (size_t i = 0; i < g->components_.size(); ++i) {
        Component& c = *g->components_[i];
        if (c.live_) SetLive(c, false);
        if (!c.destroying_) {
          c.destroying_ = true;
          // OnDestroy goes only to components whose Awake ran.
          if (c.awakened_) Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
        }
      }
  if (!self) return;
  // Leaves the outside parent's child list before the memory goes.
  object.transform().SetParent(nullptr, true);
  // Free leaves first; each object's storage slot becomes a hole.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* g = it->Get();
    if (!g) continue;
    // Stopped again here, since OnDisable and OnDestroy may have started new ones.
    routines_->StopAll(g->transform_);
    for (auto& c : g->components_) {
      routines_->StopAll(c.get());
      delayed_->CancelAll(c.get());
    }
    // The children are already freed at this point, so the list would hold dead pointers.
    g->transform().children_.clear();
    g->transform().parent_ = nullptr;
    const size_t index = g->storage_index_;
    if (index < objects_.size() && objects_[index].get() == g) {
      objects_[index].reset();
      ++object_holes_;
    }
  }
}

void World::NotifyChildrenChanged(GameObject& parent) {
  if (parent.destroying_) return;
  // A handler may add or remove components; walk a snapshot of weak handles,
  // made only when some component listens.
  auto listens = [](const std::unique_ptr<Component>& c) { return c->live_ && (c->steps_ & Component::kChildrenChanged); };
  if (std::none_of(parent.components_.begin(), parent.components_.end(), listens)) return;
  std::vector<Ref<Component>> listeners;
  for (auto& c : parent.components_)
    if (listens(c)) listeners.emplace_back(c.get());
  // An earlier listener may have disabled or destroyed a later one, so each is checked again at
  // its turn.
  for (auto& ref : listeners)
    if (Component* c = ref.Get(); c && c->live_)
      Guard(c, "OnTransformChildrenChanged", [c] { c->OnTransformChildrenChanged(); });
}

void World::DestroyComponentNow(Component& c) {
  if (c.live_) SetLive(c, false);
  c.destroying_ = true;
  Transform::NoteHierarchyChange();
  if (c.awakened_) Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
  routines_->StopAll(&c);
  delayed_->CancelAll(&c);
  auto& list = c.gameObject().components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  // This frees the component, so c must not be used afterwards.
  if (it != list.end()) list.erase(it);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Only roots move; a child's root goes with it.
  GameObject* root = &object->transform().root()->gameObject();
  // The scene handle is stored on each object, so the whole tree has to be rewritten.
  std::function<void(GameObject&)> move = [&](GameObject& g) {
    g.scene_ = SceneManager::kPersistentScene;
    for (Transform* child : g.transform().children()) move(child->gameObject());
  };
  move(*root);
}

// Scans in storage order, which is creation order, so the oldest active match wins. An object only
// queued for destruction is still found.
GameObject* World::Find(std::string_view name) const {
  for (auto& o : objects_)
    if (o && !o->destroying_ && o->activeInHierarchy() && o->name() == name) return o.get();
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o && !o->destroying_ && o->activeInHierarchy() && o->CompareTag(tag)) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o && !o->destroying_ && o->activeInHierarchy() && o->CompareTag(tag)) out.push_back(o.get());
  return out;
}

// ---- frame loop ------------------------------------------------------------

void World::Step() { Step(config_.fixed_delta); }

void World::RunFrames(int64_t frames) {
  // A quit during a frame lets that frame finish and stops before the next.
  for (int64_t i = 0; i < frames && !quit_requested_; ++i) Step();
}

void World::RunStarts() {
  // Start may enable more components; they start in this same pass.
  for (size_t i = 0; i < pending_start_.size(); ++i) {
    Component* c = pending_start_[i].Get();
    // A component disabled before its turn is dropped here; enabling it later queues it again,
    // because started_ is still false.
    if (!c || c->started_ || !c->live_) continue;
    c->started_ = true;
    Guard(c, "Start", [&] { c->Start(); });
  }
  pending_start_.clear();
}

void World::Step(double real_delta) {
  // The negated test also turns NaN into 0, which a plain test for less than zero would let
  // through.
  if (!(real_delta >= 0)) real_delta = 0;
  time_.frame_count += 1;
  time_.unscaled_delta_time = static_cast<float>(real_delta);
  // A real 0.02 s at time scale 0.5 gives delta_time 0.01, while the unscaled and real clocks
  // still advance by 0.02.
  time_.delta_time = static_cast<float>(real_delta) * time_.time_scale;
  time_.unscaled_time += real_delta;
  time_.realtime += real_delta;
  time_.time += static_cast<double>(time_.delta_time);

  ForEachSystem([](FrameSystem& s) { s.BeginFrame(); });
  // One step per frame with the whole scaled delta, and none while time is stopped.
  if (time_.delta_time > 0) ForEachSystem([&](FrameSystem& s) { s.FixedStep(time_.delta_time); });

  RunStarts();
  // Index loops up to the count at the start: components enabled during the
  // pass wait for the next frame.
  const std::vector<Component*>& updates = step_lists_[kUpdateList].items;
  // Empty slots belong to components disabled since the last compaction. Growth may move the items
  // but not the vector object, so the reference and the indices stay good.
  for (size_t i = 0, n = updates.size(); i < n; ++i)
    if (Component* c = updates[i]; c && c->started_) Guard(c, "Update", [c] { c->Update(); });
  delayed_->RunDue();
  routines_->ResumeDue();
  ForEachSystem([](FrameSystem& s) { s.AfterUpdate(); });
  scenes_->Tick();

  // Components enabled by Update, a delayed call or a routine get their Start here, before their
  // first LateUpdate.
  RunStarts();
  const std::vector<Component*>& late_updates = step_lists_[kLateUpdateList].items;
  for (size_t i = 0, n = late_updates.size(); i < n; ++i)
    if (Component* c = late_updates[i]; c && c->started_) Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
  ForEachSystem([](FrameSystem& s) { s.AfterLateUpdate(); });

  routines_->ResumeEndOfFrame();
  ForEachSystem([](FrameSystem& s) { s.EndFrame(); });
  // Destruction follows drawing, so an object destroyed this frame is still drawn. Compaction
  // comes last, when the step lists are no longer being walked and slots can be renumbered.
  ProcessDestroyQueue();
  CompactStorage();
}

template <typename Fn>
void World::ForEachSystem(Fn&& fn) {
  // A snapshot: a system made during a phase joins from the next phase on.
  // Phases never nest, so one buffer serves them all without allocating.
  phase_systems_.assign(ordered_systems_.begin(), ordered_systems_.end());
  for (FrameSystem* s : phase_systems_) fn(*s);
}

void World::ProcessDestroyQueue() {
  // Destroys asked for while destroying run in the same pass.
  for (size_t i = 0; i < destroy_queue_.size();) {
    if (destroy_queue_[i].due > time_.time + 1e-6) {
      ++i;
      continue;
    }
    // Copied and removed before it runs, since handlers may queue more and move the entries. The
    // index stays put because the next entry slides into its place.
    PendingDestroy d = destroy_queue_[i];
    destroy_queue_.erase(destroy_queue_.begin() + static_cast<std::ptrdiff_t>(i));
    Object* target = d.target.Get();
    if (!target) continue;
    // The queue stores plain Object handles, so this flag decides which cast is valid.
    if (d.is_object) DestroyImmediate(static_cast<GameObject*>(target));
    else DestroyImmediate(static_cast<Component*>(target));
  }
}

void World::CompactStorage() {
  for (uint8_t l = 0; l < kStepLists; ++l) {
    StepList& list = step_lists_[l];
    if (list.holes == 0) continue;
    // Erasing keeps the running order but shifts positions, so each survivor's stored index is
    // rewritten.
    std::erase(list.items, nullptr);
    for (size_t i = 0; i < list.items.size(); ++i) list.items[i]->step_index_[l] = static_cast<uint32_t>(i);
    list.holes = 0;
  }
  // Needs more than 64 holes making up over a quarter of the slots: 65 holes in 200 slots compact,
  // since 260 exceeds 200, but 65 in 400 wait.
  if (object_holes_ > 64 && object_holes_ * 4 > objects_.size()) {
    std::erase_if(objects_, [](auto& o) { return !o; });
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->storage_index_ = i;
    object_holes_ = 0;
  }
}

void World::Quit() {
  if (quit_requested_) return;
  quit_requested_ = true;
  const std::vector<Component*>& quitters = step_lists_[kQuitList].items;
  // The size is read afresh each time, so a component that goes live during the quit is told as
  // well.
  for (size_t i = 0; i < quitters.size(); ++i)
    if (Component* c = quitters[i]) Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
}

}  // namespace plat
