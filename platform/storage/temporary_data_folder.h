#pragma once
// A fresh, empty data folder for the life of the object (tests, tools): it is
// made the data folder at construction; at destruction the default folder is
// restored and this one is deleted with all it holds.
#include <filesystem>

namespace plat {

class TemporaryDataFolder {
 public:
  TemporaryDataFolder();
  ~TemporaryDataFolder();
  TemporaryDataFolder(const TemporaryDataFolder&) = delete;
  TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace plat
