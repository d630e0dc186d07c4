#pragma once
// Base of configuration assets: an asset makes itself the instance of its type
// each time it is loaded; the last one loaded wins. Nothing loads one on
// demand, so Instance() is empty until an asset of that type has been loaded.
#include <memory>

#include "platform/assets/asset.h"
#include "platform/log/log.h"

namespace VeltoEngine::Core {

class BaseGlobalConfig : public plat::Asset {};

template <typename T>
class GlobalConfig : public BaseGlobalConfig {
 public:
  static std::shared_ptr<T> Instance() { return instance_.lock(); }

  virtual void OnBeforeSerialize() {}
  // An asset that is not a T (declared as another type's configuration) is
  // refused, as the singleton collection refuses one.
  void OnAfterDeserialize() override {
    auto self = std::dynamic_pointer_cast<T>(shared_from_this());
    if (!self) {
      plat::Log::Error("InvalidCastException: Specified cast is not valid.");
      return;
    }
    instance_ = self;
  }

 protected:
  virtual void OnConfigAutoCreated() {}

 private:
  static inline std::weak_ptr<T> instance_;
};

}  // namespace VeltoEngine::Core
