/*
 * Holds the process-wide data folder and turns names into paths below it. The root is settled
 * lazily: one that was set explicitly wins, otherwise the default is worked out on first use, and
 * the first request also tries to create the directories. Changing or resetting the root closes
 * the open databases before the shared state is replaced.
 */
#include "platform/storage/data_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/log/log.h"
#include "platform/storage/open_databases.h"

namespace plat {
namespace {

struct FolderState {
  std::filesystem::path root;
  bool chosen = false;
  bool ensured = false;  // created, or the attempt logged: once per folder
};

FolderState& State() {
  static FolderState state;
  return state;
}

// Names come from outside: keep them to one printable log line.
std::string Printable(std::string_view name) {
  std::string text(name);
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return text;
}

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

void DataFolder::SetRoot(std::filesystem::path root) {
  OpenDatabases::CloseAll();
  std::error_code error;
  // Fixes a relative root to the present working directory, so a later change of that directory
  // does not move the folder. If this fails, the path is kept as given.
  std::filesystem::path absolute = std::filesystem::absolute(root, error);
  FolderState& state = State();
  state.root = error ? std::move(root) : std::move(absolute);
  state.chosen = true;
  state.ensured = false;
}

void DataFolder::ResetRoot() {
  OpenDatabases::CloseAll();
  State() = FolderState{};
}

std::filesystem::path DataFolder::DefaultRoot() {
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
  const std::filesystem::path xdg(Environment("XDG_DATA_HOME"));
  if (xdg.is_absolute()) return xdg / "tazzle";
  return std::filesystem::path(Environment("HOME")) / ".local" / "share" / "tazzle";
}

const std::filesystem::path& DataFolder::Root() {
  FolderState& state = State();
  if (!state.chosen) {
    state.root = DefaultRoot();
    state.chosen = true;
  }
  if (!state.ensured) {
    std::error_code error;
    std::filesystem::create_directories(state.root, error);
    if (error) Log::Error("storage: cannot create the data folder " + state.root.string() + ": " + error.message());
    // Set even when creation failed, so the error is logged once per folder and later calls still
    // return the path.
    state.ensured = true;
  }
  return state.root;
}

std::optional<std::filesystem::path> DataFolder::Resolve(std::string_view name) {
  const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
  bool escapes = name.empty() || name.find('\0') != std::string_view::npos || relative.has_root_path();
  // Walks the name as given, not the normalised path: "a/../b" normalises to "b", yet it is
  // refused for its ".." part.
  for (const auto& part : std::filesystem::path(name)) escapes = escapes || part == "..";
  // A name that stands for a folder is refused too: "saves/" has an empty filename and "./."
  // normalises to ".".
  if (escapes || relative.filename().empty() || relative.filename() == ".") {
    Log::Error("storage: refused the file name \"" + Printable(name) + "\"; it must stay inside the data folder");
    return std::nullopt;
  }
  return Root() / relative;
}

}  // namespace plat
