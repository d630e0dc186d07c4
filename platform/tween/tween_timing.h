#pragma once
// Time arithmetic shared by plain tweens and sequences. Loop boundaries
// belong to the loop that ends there, so a tween standing exactly at the end
// of a loop shows that loop's end values.
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/tween/tween_record.h"

namespace plat::detail {

inline double TotalPlay(const TweenCore& core) {
  return core.loops < 0 ? std::numeric_limits<double>::infinity() : core.duration * core.loops;
}

inline int64_t LastLoop(const TweenCore& core) {
  return core.loops < 0 ? std::numeric_limits<int64_t>::max() : core.loops - 1;
}

// The loop that `elapsed` falls in (0 before the first boundary).
inline int64_t LoopAt(const TweenCore& core, double elapsed) {
  if (!(core.duration > 0) || elapsed <= 0) return 0;
  const int64_t loop = Mathf::SaturatingCast<int64_t>(std::ceil(elapsed / core.duration)) - 1;
  return std::clamp<int64_t>(loop, 0, LastLoop(core));
}

inline bool Backward(const TweenCore& core, int64_t loop) {
  return core.loop_type == LoopType::Yoyo && (loop & 1) != 0;
}

inline float EaseAt(const TweenCore& core, float t) {
  return core.curve ? core.curve->Evaluate(t) : EvaluateEase(core.ease, t);
}

// Runs a piece of caller code (getter, setter, callback); a throw is logged
// and play goes on.
template <typename Fn>
void Guarded(const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string("Tween ") + what + ": " + e.what());
  } catch (...) {
    Log::Error(std::string("Tween ") + what + ": unknown exception");
  }
}

}  // namespace plat::detail
