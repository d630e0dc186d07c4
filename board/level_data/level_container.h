#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "board/level_data/level_info.h"
#include "framework/core/global_config.h"

namespace Qorv::Tazzle {

// The level table; the record of level N (1-based) is levels[N - 1].
class LevelContainer : public VeltoEngine::Core::GlobalConfig<LevelContainer> {
 public:
  std::vector<LevelInfo> levels;

  // The record that level `levelNumber` plays (past the end the table starts
  // over); nothing when the table is empty. Read it at once: a bake that
  // grows the table moves its records.
  const LevelInfo* LevelFor(int32_t levelNumber) const;
};

}  // namespace Qorv::Tazzle
