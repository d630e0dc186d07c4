#pragma once
// A scene holding both scrambler self-tests; they run when it starts.
#include <cstdint>

namespace plat {
class World;
}

namespace Runtime::Encryption {

inline constexpr const char* kScramblerCheckScene = "ScramblerChecks";

struct ScramblerCheckSettings {
  int32_t maxLevel = 1;
  int32_t maxIntegerNumber = 10000;
  int32_t vectors = 0;
};

void RegisterScramblerCheckScene(plat::World& world, ScramblerCheckSettings settings);

// Loads the scene into `world`, runs its first frame and returns the number
// of failures both tests reported.
int64_t RunScramblerChecks(plat::World& world, ScramblerCheckSettings settings);

}  // namespace Runtime::Encryption
