#pragma once
// Pooled storage for game objects and components. Blocks of one size come
// from the same chunks, so objects and components of one type created
// together lie next to each other, and a freed block is reused by the next
// one of its size. Sanitizer builds hand every block to the global heap, so
// use-after-free stays visible to them.
#include <cstddef>

namespace plat {

class ObjectStorage {
 public:
  static void* Allocate(std::size_t size);
  // `size` is the size given to Allocate.
  static void Release(void* block, std::size_t size) noexcept;
};

}  // namespace plat
