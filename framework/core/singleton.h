#pragma once
// Singleton bases of the framework's managers. They differ in when the static
// reference is set, what a second instance does and whether Instance() finds
// or creates one:
//
//   Singleton<T>             set on every creation (last wins), duplicates live,
//                            Instance() searches the loaded scenes, never creates.
//   PersistentSingleton<T>   first creation wins and survives scene loads, a later
//                            copy destroys its whole object, Instance() searches
//                            and then creates.
//   SingletonStillDestroy<T> set on every creation, cleared when that instance is
//                            destroyed, Instance() only returns the reference.
//
// The statics are weak handles: a destroyed instance reads as nothing.
#include "platform/app/application.h"
#include "platform/scene/scene_graph.h"
#include "platform/world/world.h"

namespace VeltoEngine::Core {

template <typename T>
class Singleton : public plat::Component {
 public:
  static T* Instance() {
    if (!instance_) instance_ = plat::FindObjectOfType<T>();
    return instance_.Get();
  }
  static T* InstanceRaw() { return instance_.Get(); }

 protected:
  void Awake() override {
    if (!plat::Application::isPlaying()) return;
    instance_ = static_cast<T*>(this);
  }

 private:
  static inline plat::Ref<T> instance_;
};

template <typename T>
class PersistentSingleton : public plat::Component {
 public:
  static T* Instance() {
    if (!instance_) instance_ = plat::FindObjectOfType<T>();
    if (!instance_) {
      plat::GameObject* object = plat::World::Current().CreateGameObject();
      T* created = object->AddComponent<T>();
      if (!instance_) instance_ = created;
      // Persistent at once: inside a scene or template builder its Awake
      // waits for the end of the build, and a load may come first.
      if (instance_.Get() == created && plat::Application::isPlaying()) plat::DontDestroyOnLoad(object);
    }
    return instance_.Get();
  }
  static T* InstanceRaw() { return instance_.Get(); }

 protected:
  void Awake() override {
    if (!plat::Application::isPlaying()) return;
    // Instance() may have adopted this copy before its Awake (an earlier
    // object's Awake in the same build): it is the instance all the same.
    if (!instance_ || instance_.Get() == this) {
      instance_ = static_cast<T*>(this);
      plat::DontDestroyOnLoad(&gameObject());
    } else {
      plat::Destroy(&gameObject());
    }
  }

 private:
  static inline plat::Ref<T> instance_;
};

}  // namespace VeltoEngine::Core

template <typename T>
class SingletonStillDestroy : public plat::Component {
 public:
  static T* Instance() { return instance_.Get(); }
  void Awake() override { instance_ = static_cast<T*>(this); }

 protected:
  // Only the stored instance clears the reference; destroying a duplicate
  // leaves the live instance in place.
  void OnDestroy() override {
    if (instance_.Get() == this) instance_.Reset();
  }

 private:
  static inline plat::Ref<T> instance_;
};
