/*
 * Numbers the colour types consecutively from 0, so they convert directly to int32_t.
 */
#pragma once
#include <cstdint>

namespace Runtime::Definition {

enum class EntityColorType : int32_t { A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7 };

inline constexpr int32_t kEntityColorTypeCount = 8;

}  // namespace Runtime::Definition
