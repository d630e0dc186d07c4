/*
 * Resolves a name inside the data folder first and goes on to the file only when that succeeds, so
 * a refused name looks like an absent file or a failed operation to the caller.
 */
#include "platform/storage/data_file.h"

#include <system_error>

#include "platform/log/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_io.h"

namespace plat {

bool DataFile::Exists(std::string_view name) {
  const auto path = DataFolder::Resolve(name);
  std::error_code error;
  // With the error_code overload a failed lookup gives false instead of an exception.
  return path && std::filesystem::is_regular_file(*path, error);
}

std::optional<std::string> DataFile::Read(std::string_view name) {
  const auto path = DataFolder::Resolve(name);
  return path ? ReadWholeFile(*path) : std::nullopt;
}

bool DataFile::Write(std::string_view name, std::string_view content) {
  const auto path = DataFolder::Resolve(name);
  return path && WriteFileAtomically(*path, content);
}

bool DataFile::Delete(std::string_view name) {
  const auto path = DataFolder::Resolve(name);
  if (!path) return false;
  std::error_code error;
  // Removing a file that is not there sets no error, so deleting an absent file returns true.
  std::filesystem::remove(*path, error);
  if (error) Log::Error("storage: cannot delete " + path->string() + ": " + error.message());
  return !error;
}

}  // namespace plat
