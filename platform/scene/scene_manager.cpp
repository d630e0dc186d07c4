/*
 * Keeps the registered scene builders and the scenes built from them. LoadScene builds at once,
 * while the async calls queue a request that Tick carries out; both kinds of load end in Build,
 * which runs the builder and then tells the listeners. A scene's handle is its index in scenes_,
 * so unloading marks the entry as not loaded instead of removing it.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/world/world.h"

namespace plat {

SceneManager::SceneManager(World& world) : world_(world) {
  // Handle 0 is "no scene"; handle 1 holds objects kept across loads.
  scenes_.push_back(std::make_unique<Scene>());
  auto persistent = std::make_unique<Scene>();
  persistent->handle = kPersistentScene;
  persistent->name = "DontDestroyOnLoad";
  persistent->path = "DontDestroyOnLoad";
  persistent->isLoaded = true;
  scenes_.push_back(std::move(persistent));
}

void SceneManager::Register(std::string path, Builder builder, bool bootstrap) {
  // The name is what follows the last slash: "Menus/Main" gives "Main", and a path without a slash
  // is its own name. It is taken before path is moved from.
  std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  registrations_.push_back({std::move(path), std::move(name), std::move(builder), bootstrap});
}

// Paths are tried across all registrations before names, so an exact path wins over another
// scene's equal name. Among equals the first registered wins.
const SceneManager::Registration* SceneManager::FindRegistration(std::string_view key) const {
  for (auto& r : registrations_)
    if (r.path == key) return &r;
  for (auto& r : registrations_)
    if (r.name == key) return &r;
  return nullptr;
}

bool SceneManager::IsRegistered(std::string_view key) const { return FindRegistration(key) != nullptr; }

Scene* SceneManager::FindLoaded(std::string_view key) {
  for (auto& s : scenes_)
    if (s->isLoaded && s->handle > kPersistentScene && (s->path == key || s->name == key)) return s.get();
  return nullptr;
}

const Scene* SceneManager::GetSceneByName(std::string_view key) const {
  return const_cast<SceneManager*>(this)->FindLoaded(key);
}

const Scene* SceneManager::GetScene(SceneHandle handle) const {
  // An unloaded scene is still returned, so callers that need a live one test isLoaded.
  if (handle <= 0 || static_cast<size_t>(handle) >= scenes_.size()) return nullptr;
  return scenes_[static_cast<size_t>(handle)].get();
}

const Scene* SceneManager::GetActiveScene() const { return GetScene(active_); }

void SceneManager::SetActiveScene(SceneHandle handle) {
  if (const Scene* s = GetScene(handle); s && s->isLoaded) active_ = handle;
}

std::vector<const Scene*> SceneManager::LoadedScenes() const {
  std::vector<const Scene*> out;
  for (auto& s : scenes_)
    if (s->isLoaded && s->handle > kPersistentScene) out.push_back(s.get());
  return out;
}

std::vector<GameObject*> SceneManager::GetRootGameObjects(SceneHandle handle) const {
  std::vector<GameObject*> roots;
  world_.ForEachObject([&](GameObject& o) {
    if (o.scene() == handle && !o.transform().parent()) roots.push_back(&o);
  });
  return roots;
}

const Scene* SceneManager::LoadScene(std::string_view key, LoadSceneMode mode) {
  const Registration* r = FindRegistration(key);
  if (!r) {
    Log::Error("Scene '" + std::string(key) + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  return Build(*r, mode);
}

const Scene* SceneManager::Build(const Registration& r, LoadSceneMode mode) {
  // Bootstrap scenes and the persistent scene stay through a single load.
  if (mode == LoadSceneMode::Single)
    for (auto& s : scenes_)
      if (s->isLoaded && s->handle > kPersistentScene && !s->bootstrap) Unload(*s);

  auto scene = std::make_unique<Scene>();
  // Read before the push, so it equals the index the scene will get: with entries 0 and 1 in
  // place, the first built scene gets 2.
  scene->handle = static_cast<SceneHandle>(scenes_.size());
  scene->name = r.name;
  scene->path = r.path;
  scene->isLoaded = true;
  scene->bootstrap = r.bootstrap;
  // The Scene is held by pointer, so this reference stays good if the builder loads another scene
  // and scenes_ grows.
  Scene& ref = *scene;
  scenes_.push_back(std::move(scene));

  const SceneHandle previous_active = active_;
  active_ = ref.handle;  // the builder's objects land in the new scene
  {
    World::ConstructionScope scope(world_);
    r.builder(world_, ref);
  }
  // An additive load gives the active place back, unless there was no active scene or the builder
  // unloaded it; then the new scene keeps it.
  if (mode == LoadSceneMode::Additive && previous_active > 0 && GetScene(previous_active)->isLoaded)
    active_ = previous_active;
  for (auto& listener : loaded_listeners_) listener(ref, mode);
  return &ref;
}

void SceneManager::Unload(Scene& scene) {
  // The roots are gathered into a list first, so nothing is destroyed while the World's objects
  // are being walked.
  for (GameObject* root : GetRootGameObjects(scene.handle)) world_.DestroyImmediate(root);
  scene.isLoaded = false;
  if (active_ == scene.handle) {
    active_ = 0;
    // The last match wins: with scenes 2 and 4 still loaded, 4 becomes active. With none left it
    // stays 0.
    for (auto& s : scenes_)
      if (s->isLoaded && s->handle > kPersistentScene) active_ = s->handle;
  }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view key, LoadSceneMode mode) {
  const Registration* r = FindRegistration(key);
  if (!r) {
    Log::Error("Scene '" + std::string(key) + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back({r, mode, op, false, 0});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view key) {
  Scene* scene = FindLoaded(key);
  if (!scene || scene->bootstrap) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back({nullptr, LoadSceneMode::Additive, op, true, scene->handle});
  return op;
}

void SceneManager::Tick() {
  // One operation at a time, in request order, as the engine queues them.
  if (pending_.empty()) return;
  Pending& p = pending_.front();
  ++p.frames;
  if (p.unload) {
    // An earlier request may have unloaded the scene already; the operation then completes without
    // further work.
    if (Scene* s = scenes_[static_cast<size_t>(p.target)].get(); s->isLoaded) Unload(*s);
  } else if (load_duration_ > 0 && p.elapsed < load_duration_ - 1e-6) {
    // With a duration of 1 and frames of 0.25, four ticks report 0.225, 0.45, 0.675 and 0.9, and
    // the fifth builds. The small tolerance above keeps rounding in the sum from costing an extra
    // frame.
    p.elapsed += world_.time().unscaled_delta_time;
    p.operation->SetProgress(static_cast<float>(0.9 * std::min(1.0, p.elapsed / load_duration_)));
    return;
  } else if (load_duration_ <= 0 && p.frames < 2) {
    // Without a duration, the request's first tick only reports 0.9 and the second builds.
    p.operation->SetProgress(0.9f);
    return;
  } else {
    Build(*p.registration, p.mode);
  }
  // Copied out because the erase ends p; the request has left the queue by the time Complete runs.
  auto op = p.operation;
  pending_.erase(pending_.begin());
  op->Complete();
}

}  // namespace plat
