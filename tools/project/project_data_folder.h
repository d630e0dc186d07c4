#pragma once
// The project's data folder that the authoring tools read and write: the
// level data, the difficulty exports ("KVBJson/") and the vehicle-parking
// files. It is the source tree's data/ unless a command sets another.
#include <filesystem>

namespace Qorv::Tazzle {

class ProjectDataFolder {
 public:
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);
  static std::filesystem::path DefaultRoot();
};

}  // namespace Qorv::Tazzle
