#pragma once
// An asset holding an ordered list of items.
#include <vector>

#include "platform/assets/asset.h"

namespace plat {

template <typename T>
class ListAsset : public Asset {
 public:
  std::vector<T>& Items() { return items_; }
  const std::vector<T>& Items() const { return items_; }
  size_t Count() const { return items_.size(); }
  void Add(T item) { items_.push_back(std::move(item)); }
  void Clear() { items_.clear(); }

 private:
  std::vector<T> items_;
};

}  // namespace plat
