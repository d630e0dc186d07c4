#pragma once
// Simulated SDK work waits for a moment of the engine's real time. Summed
// 1/60 s steps round, so a moment within a microsecond counts as reached.
#include <vector>

namespace plat::sdk {

inline constexpr double kDueSlack = 1e-6;

inline bool IsDue(double due, double realtime) { return due <= realtime + kDueSlack; }

// Takes the entries whose `due` has come out of `pending`, in their order;
// taken out first, so running one may queue more work.
template <typename T>
std::vector<T> TakeDue(std::vector<T>& pending, double realtime) {
  std::vector<T> due;
  for (auto it = pending.begin(); it != pending.end();) {
    if (IsDue(it->due, realtime)) {
      due.push_back(std::move(*it));
      it = pending.erase(it);
    } else {
      ++it;
    }
  }
  return due;
}

}  // namespace plat::sdk
