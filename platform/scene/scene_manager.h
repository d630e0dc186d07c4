#pragma once
// Scenes are registered by name and path as builder functions; loading one
// runs its builder into a fresh scene. Single loads unload every scene but
// the bootstrap scene and the scene of objects kept across loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine/routine.h"
#include "platform/scene/game_object.h"

namespace plat {

class World;

enum class LoadSceneMode { Single, Additive };

struct Scene {
  SceneHandle handle = 0;
  std::string name;
  std::string path;
  bool isLoaded = false;
  bool bootstrap = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(World&, Scene&)>;
  using LoadedListener = std::function<void(const Scene&, LoadSceneMode)>;

  // Handle of the scene that holds objects kept across scene loads.
  static constexpr SceneHandle kPersistentScene = 1;

  explicit SceneManager(World& world);

  // `path` is "Folder/Name" or "Name"; the scene is found by either.
  void Register(std::string path, Builder builder, bool bootstrap = false);
  bool IsRegistered(std::string_view name_or_path) const;

  // Builds the scene now. Nothing when no scene is registered by that name.
  const Scene* LoadScene(std::string_view name_or_path, LoadSceneMode mode = LoadSceneMode::Single);
  // Builds the scene over the next frames; progress rises to 0.9, then the
  // scene is built and the operation is done.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name_or_path,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  // Destroys the scene's objects; done on the next frame. Nothing for a scene
  // that is not loaded or is the bootstrap scene.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name_or_path);

  const Scene* GetActiveScene() const;
  void SetActiveScene(SceneHandle handle);
  const Scene* GetSceneByName(std::string_view name_or_path) const;
  const Scene* GetScene(SceneHandle handle) const;
  // Loaded scenes in load order (the persistent scene is not counted).
  std::vector<const Scene*> LoadedScenes() const;
  std::vector<GameObject*> GetRootGameObjects(SceneHandle handle) const;

  void AddLoadedListener(LoadedListener listener) { loaded_listeners_.push_back(std::move(listener)); }

  // Gives every later asynchronous load a duration in real seconds: its
  // progress rises evenly to 0.9 over it, and the scene is built on the
  // first frame after it has passed (as a slow device loads). 0, the
  // default, reports 0.9 on the next frame and builds on the one after.
  void SetLoadDuration(double seconds) { load_duration_ = seconds > 0 ? seconds : 0; }

  // Advances pending asynchronous operations (the World calls this each frame).
  void Tick();

 private:
  struct Registration {
    std::string path;
    std::string name;
    Builder builder;
    bool bootstrap;
  };
  struct Pending {
    const Registration* registration;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;
    bool unload;
    SceneHandle target;
    int frames = 0;
    double elapsed = 0;
  };
  const Registration* FindRegistration(std::string_view name_or_path) const;
  Scene* FindLoaded(std::string_view name_or_path);
  const Scene* Build(const Registration& registration, LoadSceneMode mode);
  void Unload(Scene& scene);

  World& world_;
  std::vector<Registration> registrations_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // kept for the run; handles index them
  std::vector<Pending> pending_;
  std::vector<LoadedListener> loaded_listeners_;
  SceneHandle active_ = 0;
  double load_duration_ = 0;
};

}  // namespace plat
