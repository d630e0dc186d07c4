/*
 * Copies the shipped data into a fresh temporary folder, lets a test read, overwrite, patch or
 * delete files there by relative name, and deletes the folder together with the object. Patching
 * reads a whole file, changes the text and writes it all back. A test must be done with the files
 * before the object goes out of scope.
 */
#pragma once
// A throw-away copy of the shipped data folder that a test may spoil.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace Qorv::Tazzle::testing {

inline std::filesystem::path ShippedDataFolder() { return std::filesystem::path(TAZZLE_SOURCE_DIR) / "data"; }

class ScratchDataFolder {
 public:
  ScratchDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tazzle_level_data_XXXXXX").string();
    // mkdtemp writes the name it made over the X's, so pattern holds the real path only after this
    // call.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a scratch folder";
    path_ = pattern;
    std::filesystem::copy(ShippedDataFolder(), path_, std::filesystem::copy_options::recursive);
  }
  ~ScratchDataFolder() {
    // With an error code, remove_all reports a failed removal instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDataFolder(const ScratchDataFolder&) = delete;
  ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  std::string Read(std::string_view file) const {
    std::ifstream in(path_ / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Write(std::string_view file, std::string_view text) const {
    std::ofstream(path_ / file, std::ios::binary | std::ios::trunc) << text;
  }
  // Replaces the first occurrence of `from`, which the file must hold.
  void Replace(std::string_view file, std::string_view from, std::string_view to) const {
    std::string text = Read(file);
    const size_t at = text.find(from);
    // A failed assertion returns from this function, so a file without the text stays as it was.
    ASSERT_NE(at, std::string::npos) << file << " holds no " << from;
    text.replace(at, from.size(), to);
    Write(file, text);
  }
  void Remove(std::string_view file) const { std::filesystem::remove(path_ / file); }

 private:
  std::filesystem::path path_;
};

}  // namespace Qorv::Tazzle::testing
