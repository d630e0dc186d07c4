#include "platform/scene/object_storage.h"

#include <array>
#include <new>

namespace plat {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;          // block sizes are multiples of this
constexpr std::size_t kLargestPooled = 1024;
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kClasses = kLargestPooled / kGrain;

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* free = nullptr;
  char* fresh = nullptr;  // the unused end of the newest chunk
  char* fresh_end = nullptr;
};

// Plain data: nothing to destroy at exit, so objects freed late still find it.
// Chunks are never handed back; the pool keeps the peak for reuse.
std::array<SizeClass, kClasses> g_classes{};

}  // namespace

void* ObjectStorage::Allocate(std::size_t size) {
  if (!kPooled || size == 0 || size > kLargestPooled) return ::operator new(size);
  const std::size_t rounded = (size + kGrain - 1) / kGrain * kGrain;
  SizeClass& c = g_classes[rounded / kGrain - 1];
  if (FreeBlock* block = c.free) {
    c.free = block->next;
    return block;
  }
  if (c.fresh == c.fresh_end) {
    c.fresh = static_cast<char*>(::operator new(kChunkBytes / rounded * rounded));
    c.fresh_end = c.fresh + kChunkBytes / rounded * rounded;
  }
  void* block = c.fresh;
  c.fresh += rounded;
  return block;
}

void ObjectStorage::Release(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!kPooled || size == 0 || size > kLargestPooled) {
    ::operator delete(block);
    return;
  }
  SizeClass& c = g_classes[(size + kGrain - 1) / kGrain - 1];
  c.free = new (block) FreeBlock{c.free};
}

}  // namespace plat
