// The layout lists (layouts/layouts.json) read with the shipped template
// files, as the check and every level start read them.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "board/level_data/level_data_validator.h"
#include "fuzz_support.h"

using namespace Qorv::Tazzle;

namespace {

// A copy of the shipped data folder whose list file each input replaces.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("tazzle_fuzz_lists_" + std::to_string(::getpid()));
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    std::filesystem::copy(tazzle_fuzz::ShippedData(), path, std::filesystem::copy_options::recursive);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  tazzle_fuzz::ShippedSet();
  std::ofstream(Folder() / kLayoutListFile, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  std::vector<DataError> errors;
  const LevelDataSet data = ReadLevelDataFiles(Folder(), errors);
  for (DataError& error : ValidateLevelData(data)) errors.push_back(std::move(error));
  return 0;
}
