#include "platform/storage/temporary_data_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/storage/data_folder.h"

namespace plat {

TemporaryDataFolder::TemporaryDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tazzle-data-XXXXXX").string();
  // Without its own folder the caller would write into the real data folder.
  if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  path_ = pattern;
  DataFolder::SetRoot(path_);
}

TemporaryDataFolder::~TemporaryDataFolder() {
  DataFolder::ResetRoot();
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

}  // namespace plat
