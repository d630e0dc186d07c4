#pragma once
// A list asset that makes itself the instance of its type each time it loads.
#include <memory>

#include "platform/assets/list_asset.h"
#include "platform/log/log.h"

namespace VeltoEngine::Core {

template <typename T, typename T1>
class SingletonCollection : public plat::ListAsset<T1> {
 public:
  static std::shared_ptr<T> Instance() { return instance_.lock(); }

  void OnAfterDeserialize() override {
    plat::ListAsset<T1>::OnAfterDeserialize();
    auto self = std::dynamic_pointer_cast<T>(this->shared_from_this());
    if (!self) {
      plat::Log::Error("InvalidCastException: Specified cast is not valid.");
      return;
    }
    instance_ = self;
  }

 private:
  static inline std::weak_ptr<T> instance_;
};

}  // namespace VeltoEngine::Core
