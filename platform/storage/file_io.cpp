/*
 * Reads, replaces and sets aside whole files with POSIX calls, retrying reads and writes that a
 * signal interrupts. A small owning class closes descriptors on early returns. In a replacement
 * the target changes only at the rename, so a failure up to that step removes the temporary file
 * and leaves the target as it was; a failure after it is only a warning.
 */
#include "platform/storage/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/log/log.h"

namespace plat {
namespace {

// Uses errno as it stands, so call it before anything else can change it.
std::string ErrnoText() { return std::strerror(errno); }

class FileDescriptor {
 public:
  // Takes ownership of fd. A negative value, as a failed open gives, is accepted and not closed by
  // the destructor.
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // close() reports late write errors, so a writer must look at its result.
  bool Close() {
    const int fd = fd_;
    // Given up before the call, whatever close() returns, so the destructor cannot close the same
    // number again after another thread has been handed it.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    // Zero bytes written for non-empty content counts as failure, which keeps the loop from
    // spinning without progress.
    if (written <= 0) return false;
    // write() may take only a part: if 4 of 10 bytes went out, the next round sends the remaining
    // 6.
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.Get() >= 0 && ::fsync(fd.Get()) == 0;
}

std::filesystem::path TemporaryPathBeside(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = path;
  // The process id separates processes and the counter separates calls within one. Staying in the
  // target's folder keeps the later rename within one directory.
  temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  return temporary;
}

// SQLite's diagnostics may span lines; a log entry must not.
std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return line;
}

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
  path += suffix;
  return path;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    // An absent file is an ordinary result and is not logged.
    if (errno != ENOENT) Log::Error("storage: cannot open " + path.string() + ": " + ErrnoText());
    return std::nullopt;
  }
  std::string content;
  char buffer[16384];
  for (;;) {
    const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      Log::Error("storage: cannot read " + path.string() + ": " + ErrnoText());
      return std::nullopt;
    }
    if (count == 0) return content;
    content.append(buffer, static_cast<size_t>(count));
  }
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
  const std::filesystem::path temporary = TemporaryPathBeside(path);
  auto fail = [&](const char* step) {
    // Taken before unlink, which may overwrite errno.
    const std::string cause = ErrnoText();
    ::unlink(temporary.c_str());
    Log::Error("storage: cannot write " + path.string() + " (" + step + "): " + cause);
    return false;
  };
  // O_EXCL makes the open fail if the name already exists, and mode 0600 gives access to the owner
  // alone.
  FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (fd.Get() < 0) return fail("create");
  if (!WriteAll(fd.Get(), content)) return fail("write");
  // The data must be on disk before the rename; otherwise a crash could leave the final name on an
  // empty or partial file.
  if (::fsync(fd.Get()) != 0) return fail("flush");
  if (!fd.Close()) return fail("close");
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("rename");
  // The rename is durable only once the folder entry is on disk too.
  if (!SyncFolder(path.parent_path().empty() ? "." : path.parent_path()))
    Log::Warning("storage: cannot flush the folder of " + path.string() + ": " + ErrnoText());
  // The new content already stands under `path`, so a folder that could not be flushed still
  // counts as success.
  return true;
}

std::optional<std::filesystem::path> SetAsideUnreadableFile(const std::filesystem::path& path,
                                                            std::string_view why,
                                                            std::span<const std::string_view> companion_suffixes) {
  constexpr int kMaxCopies = 10000;
  const std::string reason = OneLine(why);
  for (int n = 1; n <= kMaxCopies; ++n) {
    const std::filesystem::path aside = WithSuffix(path, ".corrupt-" + std::to_string(n));
    std::error_code error;
    bool taken = std::filesystem::exists(aside, error);
    for (std::string_view suffix : companion_suffixes)
      taken = taken || std::filesystem::exists(WithSuffix(aside, suffix), error);
    // A number is free only if the main name and the companion names are all unused: with suffix
    // "-wal", a leftover "x.corrupt-1-wal" moves the choice on to 2. This keeps a set together
    // under one number.
    if (taken) continue;
    if (::rename(path.c_str(), aside.c_str()) != 0) {
      Log::Error("storage: " + path.string() + " is unreadable (" + reason +
                 ") and could not be set aside: " + ErrnoText());
      return std::nullopt;
    }
    for (std::string_view suffix : companion_suffixes) {
      const std::filesystem::path companion = WithSuffix(path, suffix);
      if (std::filesystem::exists(companion, error)) ::rename(companion.c_str(), WithSuffix(aside, suffix).c_str());
    }
    Log::Warning("storage: " + path.string() + " is unreadable (" + reason + "); set aside as " +
                 aside.filename().string());
    return aside;
  }
  Log::Error("storage: " + path.string() + " is unreadable (" + reason +
             ") and no free name is left to set it aside");
  return std::nullopt;
}

}  // namespace plat
