#pragma once
// Whole-file reads and crash-safe whole-file writes on plain paths.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plat {

// The file's bytes; nullopt when it does not exist, or with one log line when
// it exists but cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes a temporary file beside `path`, flushes it to disk, renames it over
// `path` and flushes the folder, so a crash leaves the old or the new content,
// never a mix. False, with one log line, on failure (the old file is untouched).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// Moves an unreadable file out of the way as "<name>.corrupt-<n>" (the first
// free n) with one log line giving `reason`, so its content is kept and never
// overwritten. Companion files "<name><suffix>" move along as
// "<name>.corrupt-<n><suffix>". Returns the new path, nullopt when it failed.
std::optional<std::filesystem::path> SetAsideUnreadableFile(const std::filesystem::path& path,
                                                            std::string_view reason,
                                                            std::span<const std::string_view> companion_suffixes = {});

}  // namespace plat
