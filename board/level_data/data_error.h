#pragma once
// One refusal of the level data: the file, the level (when the error belongs
// to one) and the field it names.
#include <cstdint>
#include <optional>
#include <string>

namespace Qorv::Tazzle {

struct DataError {
  std::string file;
  std::optional<int32_t> level;  // 1-based
  std::string field;             // path inside the file, e.g. "boxLayers[0].boxes[2].typeBox"
  std::string message;

  // "levels.json: level 3: boxLayers[0].boxes[2].typeBox: box type 5 is outside 0-2"
  std::string ToString() const;
};

}  // namespace Qorv::Tazzle
