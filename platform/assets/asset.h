#pragma once
// Assets are shared data objects outside the scene graph (configuration,
// shared variables, event channels). The asset database owns them; code that
// keeps one across frames keeps a weak_ptr or the shared_ptr it was given.
#include <memory>
#include <string>

namespace plat {

class Asset : public std::enable_shared_from_this<Asset> {
 public:
  virtual ~Asset() = default;
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Runs after the asset's fields were read from its data, each time it is loaded.
  virtual void OnAfterDeserialize() {}

 private:
  std::string name_;
};

}  // namespace plat
