/*
 * Holds one root path for the whole program, filled with the default on the first read unless
 * SetRoot came earlier.
 */
#include "tools/project/project_data_folder.h"

#include <optional>

namespace Qorv::Tazzle {
namespace {

std::optional<std::filesystem::path>& Current() {
  static std::optional<std::filesystem::path> root;
  return root;
}

}  // namespace

std::filesystem::path ProjectDataFolder::DefaultRoot() { return std::filesystem::path(TAZZLE_SOURCE_DIR) / "data"; }

// The reference is to the shared path itself, so a later SetRoot changes what it shows.
const std::filesystem::path& ProjectDataFolder::Root() {
  if (!Current()) Current() = DefaultRoot();
  return *Current();
}

void ProjectDataFolder::SetRoot(std::filesystem::path root) { Current() = std::move(root); }

}  // namespace Qorv::Tazzle
