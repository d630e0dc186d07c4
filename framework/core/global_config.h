#pragma once
// Base of configuration assets: an asset makes itself the instance of its type
// each time it is loaded; the last one loaded wins. Nothing loads one on
// demand, so Instance() is empty until an asset of that type has been loaded.
#include <memory>

#include "platform/assets/asset.h"

namespace VeltoEngine::Core {

class BaseGlobalConfig : public plat::Asset {};

template <typename T>
class GlobalConfig : public BaseGlobalConfig {
 public:
  static std::shared_ptr<T> Instance() { return instance_.lock(); }

  virtual void OnBeforeSerialize() {}
  void OnAfterDeserialize() override {
    instance_ = std::static_pointer_cast<T>(shared_from_this());
  }

 protected:
  virtual void OnConfigAutoCreated() {}

 private:
  static inline std::weak_ptr<T> instance_;
};

}  // namespace VeltoEngine::Core
