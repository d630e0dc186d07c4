/*
 * Turns a data file's text into JSON and moves the file aside when it does not parse; Read hides
 * the difference between absent and rejected by returning a null document that still carries the
 * name.
 */
#include "platform/storage/json_file.h"

#include "platform/json/json_parse.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_io.h"

namespace plat {

JsonDocument JsonFile::Read(std::string_view name) {
  std::optional<Json> json = ReadJson(name);
  return JsonDocument(json ? std::move(*json) : Json(), std::string(name));
}

std::optional<Json> JsonFile::ReadJson(std::string_view name) {
  const std::optional<std::string> text = DataFile::Read(name);
  // A file that is absent or could not be read stays where it is; the step below sets aside text
  // that was read but does not parse.
  if (!text) return std::nullopt;
  if (std::optional<Json> json = ParseJsonText<Json>(*text)) return json;
  SetAside(name, "not JSON");
  return std::nullopt;
}

void JsonFile::SetAside(std::string_view name, std::string_view reason) {
  if (const auto path = DataFolder::Resolve(name)) SetAsideUnreadableFile(*path, reason);
}

}  // namespace plat
