// The clip list of an audio folder, loaded as the game loads it at start,
// then every clip looked up.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "fuzz_support.h"
#include "platform/audio/audio_clips.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("tazzle_fuzz_clips_" + std::to_string(::getpid()));
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  tazzle_fuzz::ShippedSet();
  std::ofstream(Folder() / "clips.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  plat::AudioClips::Load(Folder());
  for (const char* name : {"music", "win", "click"})
    if (auto clip = plat::AudioClips::Find(name)) (void)plat::AudioClips::FileOf(*clip);
  return 0;
}
