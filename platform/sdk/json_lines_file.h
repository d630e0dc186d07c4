#pragma once
// An append-only file of JSON lines in the data folder, the simulators'
// record of what reached them. Each line is written whole and flushed, so a
// kill can tear at most the last one; a torn tail left by an earlier run is
// closed off before the first new line. Past `rotateBytes` the file moves to
// "<stem>.1<ext>" (one old file kept) and a fresh one starts.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace plat::sdk {

class JsonLinesFile {
 public:
  static constexpr uint64_t kDefaultRotateBytes = 8u * 1024u * 1024u;

  // `name` is a file of the data folder; nothing is opened until the first line.
  explicit JsonLinesFile(std::string name, uint64_t rotateBytes = kDefaultRotateBytes);
  ~JsonLinesFile();
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  // False, with one log line per failure run, when the line cannot be written.
  bool Append(const Json& line);
  bool AppendText(std::string_view compactJson);

  const std::string& name() const { return name_; }
  std::filesystem::path RotatedName() const;

 private:
  bool Open();
  void Rotate();

  std::string name_;
  uint64_t rotate_bytes_;
  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  uint64_t size_ = 0;
  bool failed_ = false;
  std::string buffer_;
};

// Every whole line of a JSON-lines file that parses as an object; a torn or
// unreadable line is skipped. Nothing when the file is absent.
std::vector<Json> ReadJsonLines(const std::filesystem::path& path);

}  // namespace plat::sdk
