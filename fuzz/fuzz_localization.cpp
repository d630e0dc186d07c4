// A localisation table (the English one) loaded with the shipped locale
// list, then looked up.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "fuzz_support.h"
#include "platform/localization/localization.h"

namespace {

// Made once per process, on the first call; the process id in the name keeps runs side by side
// from overwriting each other's tables.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("tazzle_fuzz_tables_" + std::to_string(::getpid()));
    std::error_code ignored;
    // The copy below throws on files that already exist, so a folder left under the same id goes
    // first.
    std::filesystem::remove_all(path, ignored);
    std::filesystem::copy(tazzle_fuzz::ShippedData() / "localization", path, std::filesystem::copy_options::recursive);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  tazzle_fuzz::ShippedSet();
  // The stream is a temporary, closed when this statement ends, so Load reads the whole input.
  std::ofstream(Folder() / "en.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  plat::Localization::Load(Folder());
  (void)plat::Localization::GetString("Game", "Play");
  return 0;
}
