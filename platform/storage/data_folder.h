#pragma once
// The app's private data folder: the one place the engine keeps saves,
// preferences and data files. The app sets it from --data-dir; otherwise it is
// the XDG data folder ($XDG_DATA_HOME/tazzle, else ~/.local/share/tazzle).
// It is created on first use.
#include <filesystem>
#include <optional>
#include <string_view>

namespace plat {

class DataFolder {
 public:
  // Takes effect at once: stores opened under the previous folder are closed.
  static void SetRoot(std::filesystem::path root);
  // Back to the default folder, chosen again on next use.
  static void ResetRoot();
  // The current folder, created when first asked for.
  static const std::filesystem::path& Root();
  static std::filesystem::path DefaultRoot();

  // `name` as a path inside the folder, or nullopt with one log line when it
  // could leave it: empty, absolute, or with a ".." component.
  static std::optional<std::filesystem::path> Resolve(std::string_view name);
};

}  // namespace plat
