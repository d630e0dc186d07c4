#pragma once
// Plain files of the data folder, such as "levelconfig.json", by name. Names
// from outside are checked: one that would leave the folder is refused.
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class DataFile {
 public:
  static bool Exists(std::string_view name);
  // The whole content; nullopt when absent, refused or unreadable (logged).
  static std::optional<std::string> Read(std::string_view name);
  // Replaces the file by temporary file, flush and rename: a crash leaves the
  // old or the new content. False, with one log line, on failure.
  static bool Write(std::string_view name, std::string_view content);
  static bool Delete(std::string_view name);
};

}  // namespace plat
