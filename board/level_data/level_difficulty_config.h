#pragma once
// Per-level progress bands that steer the board's colour choice. Their
// numbers are stored scrambled with the item's levelIndex and descrambled at
// every read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/global_config.h"

namespace Runtime::Config {

// Colour band: from its threshold on, adds colours that may be dealt.
class ProgressColorCodeData {
 public:
  static constexpr int32_t kDefaultMaxColor = 5;

  int32_t lppValue = 0;   // scrambled threshold, percent of the level's cups dealt
  std::string ccsValue;   // scrambled colour ids, decimal texts separated by ","
  int32_t maxColor = kDefaultMaxColor;  // plain: most colours live at once

  int32_t GetDecryptedLPPValue(int32_t levelIndex) const;
  // The colour ids in text order. A part that is not the decimal text of an
  // int32 is skipped with a warning (the data loader refuses such data).
  std::vector<int32_t> GetDecryptedColorCodes(int32_t levelIndex) const;
};

// Run-length band: from its threshold on, bounds runs of one colour.
struct ProgressGroupCountData {
  int32_t lppValue = 0;  // scrambled threshold
  int32_t gcValue = 0;   // scrambled run bound

  int32_t GetDecryptedLPPValue(int32_t levelIndex) const;
  int32_t GetDecryptedGCValue(int32_t levelIndex) const;
};

struct LevelDifficultyConfigItem {
  int32_t levelIndex = 0;  // the scrambling multiplier; the level's number
  std::vector<ProgressColorCodeData> pccData;  // ascending thresholds
  std::vector<ProgressGroupCountData> pgcData;  // ascending thresholds
};

class LevelDifficultyConfig : public VeltoEngine::Core::GlobalConfig<LevelDifficultyConfig> {
 public:
  std::vector<LevelDifficultyConfigItem> items;

  // The item that level `levelNumber` plays (past the end the list starts
  // over); nothing when the list is empty. Read it at once.
  const LevelDifficultyConfigItem* ItemFor(int32_t levelNumber) const;
};

// The parts of a ccsValue text: split at every ",", empty parts included.
std::vector<std::string_view> SplitColorCodes(std::string_view ccsValue);
// A part as a decimal int32 (optional sign, digits, surrounding spaces
// allowed); nothing for anything else.
std::optional<int32_t> ParseColorCode(std::string_view part);

}  // namespace Runtime::Config
