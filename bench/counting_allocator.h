#pragma once
// Counts the heap allocations the benchmark executable makes, so a benchmark
// can report how many a frame costs. The counter covers every thread.
#include <cstdint>

namespace bench {

int64_t HeapAllocations();

}  // namespace bench
