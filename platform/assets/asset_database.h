#pragma once
// Name-keyed store of the loaded assets. Loading an asset (from code or data)
// registers it under its name and runs its after-deserialization step, which
// is where configuration assets make themselves the instance.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"

namespace plat {

class AssetDatabase {
 public:
  // Registers `asset` under `name` (replacing any earlier one) and runs its
  // after-deserialization step.
  static void Load(std::string name, std::shared_ptr<Asset> asset);

  template <typename T, typename... Args>
  static std::shared_ptr<T> Create(std::string name, Args&&... args) {
    auto asset = std::make_shared<T>(std::forward<Args>(args)...);
    Load(std::move(name), asset);
    return asset;
  }

  // The asset under `name` when it has type T; nothing otherwise.
  template <typename T>
  static std::shared_ptr<T> Get(std::string_view name) {
    return std::dynamic_pointer_cast<T>(Find(name));
  }
  // The asset under `name`, creating a default T there when none is loaded.
  template <typename T>
  static std::shared_ptr<T> GetOrCreate(std::string_view name) {
    if (auto found = Get<T>(name)) return found;
    return Create<T>(std::string(name));
  }

  static std::shared_ptr<Asset> Find(std::string_view name);
  static void Unload(std::string_view name);
  // Drops every asset (tests and engine shutdown).
  static void Clear();

 private:
  static std::map<std::string, std::shared_ptr<Asset>, std::less<>>& Table();
};

}  // namespace plat
