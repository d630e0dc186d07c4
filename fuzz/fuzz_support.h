#pragma once
// What every fuzz target shares: the shipped level data, read once, that a
// target changes one asset of, and a quiet log.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "board/level_data/data_error.h"
#include "board/level_data/level_data_files.h"
#include "board/level_data/level_data_set.h"
#include "platform/log/log.h"

namespace tazzle_fuzz {

inline const std::filesystem::path& ShippedData() {
  static const std::filesystem::path path = std::filesystem::path(TAZZLE_SOURCE_DIR) / "data";
  return path;
}

// The shipped data set; the first call also drops every log line.
inline const Qorv::Tazzle::LevelDataSet& ShippedSet() {
  static const Qorv::Tazzle::LevelDataSet data = [] {
    plat::Log::SetSink([](const plat::LogLine&) {});
    std::vector<Qorv::Tazzle::DataError> errors;
    return Qorv::Tazzle::ReadLevelDataFiles(ShippedData(), errors);
  }();
  return data;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tazzle_fuzz
