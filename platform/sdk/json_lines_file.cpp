/*
 * Appends JSON text one line at a time to a file that is opened on first use, and reads such files
 * back. Each append passes through Open, then through Rotate once the counted size has reached the
 * limit, then makes a single flushed write. The size is measured only on opening and kept up by
 * hand afterwards, so each write has to add to it.
 */
#include "platform/sdk/json_lines_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/json/json_parse.h"
#include "platform/log/log.h"
#include "platform/storage/data_folder.h"

namespace plat::sdk {

JsonLinesFile::JsonLinesFile(std::string name, uint64_t rotateBytes)
    : name_(std::move(name)), rotate_bytes_(rotateBytes) {}

JsonLinesFile::~JsonLinesFile() {
  if (file_) std::fclose(file_);
}

// "events.jsonl" becomes "events.1.jsonl". Directories in the name are dropped here; Rotate puts
// the result beside the current file.
std::filesystem::path JsonLinesFile::RotatedName() const {
  const std::filesystem::path name(name_);
  return name.stem().string() + ".1" + name.extension().string();
}

// A failed open is remembered, so later calls return false without trying again.
bool JsonLinesFile::Open() {
  if (file_) return true;
  if (failed_) return false;
  const std::optional<std::filesystem::path> path = DataFolder::Resolve(name_);
  if (!path) {
    failed_ = true;
    return false;
  }
  path_ = *path;
  file_ = std::fopen(path_.c_str(), "ab+");
  if (!file_) {
    failed_ = true;
    Log::Error("sdk: cannot open " + name_ + ": " + std::strerror(errno));
    return false;
  }
  std::fseek(file_, 0, SEEK_END);
  const long end = std::ftell(file_);
  size_ = end > 0 ? static_cast<uint64_t>(end) : 0;
  if (size_ > 0) {
    // A kill mid-line leaves a tail without its newline: end it, so the torn
    // piece stays a line of its own that readers skip.
    std::fseek(file_, -1, SEEK_END);
    const int last = std::fgetc(file_);
    // A C stream needs a seek between reading and writing, so this one must stay even though the
    // stream appends.
    std::fseek(file_, 0, SEEK_END);
    if (last != '\n' && std::fputc('\n', file_) != EOF) ++size_;
  }
  return true;
}

void JsonLinesFile::Rotate() {
  std::fclose(file_);
  file_ = nullptr;
  std::error_code ec;
  // If the move fails, Open below takes up the old file again and lines are still added to it.
  std::filesystem::rename(path_, path_.parent_path() / RotatedName(), ec);
  if (ec) Log::Warning("sdk: cannot move " + name_ + " aside: " + ec.message());
  Open();
}

bool JsonLinesFile::Append(const Json& line) { return AppendText(DumpJson(line)); }

bool JsonLinesFile::AppendText(std::string_view compactJson) {
  if (!Open()) return false;
  // Tested before the write, so a file may pass the limit by one line: with a limit of 100 and 99
  // bytes present, a 20-byte line makes 119 and the next call rotates.
  if (size_ >= rotate_bytes_) {
    Rotate();
    if (!file_) return false;
  }
  buffer_.assign(compactJson);
  buffer_.push_back('\n');
  // One write per line, flushed at once: a line is on disk whole or torn last.
  const size_t written = std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
  std::fflush(file_);
  size_ += written;
  if (written != buffer_.size()) {
    if (!failed_) Log::Error("sdk: cannot write to " + name_);
    failed_ = true;
    return false;
  }
  return true;
}

std::vector<Json> ReadJsonLines(const std::filesystem::path& path) {
  std::vector<Json> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    std::optional<Json> parsed = ParseJsonText<Json>(line);
    if (parsed && parsed->is_object()) lines.push_back(std::move(*parsed));
  }
  return lines;
}

}  // namespace plat::sdk
