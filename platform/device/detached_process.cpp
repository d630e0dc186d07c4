/*
 * Starts a program through two forks, so the parent waits only for a short-lived middle child and
 * the program itself is left to init. A close-on-exec pipe carries an errno back when the second
 * fork or the exec fails; the parent turns it into the result and a log line.
 */
#include "platform/device/detached_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/log/log.h"

namespace plat {
namespace {

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void ReportAndExit(int pipe_fd, int error) {
  [[maybe_unused]] const ssize_t ignored = ::write(pipe_fd, &error, sizeof error);
  ::_exit(127);
}

}  // namespace

bool StartDetachedProcess(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> arguments;
  // Built before the fork, because allocating memory is not async-signal-safe. The pointers borrow
  // from argv.
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  // The grandchild writes errno here when exec fails; a successful exec closes
  // the pipe (close-on-exec), so reading nothing means the program started.
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
    Log::Error("device: cannot start " + argv[0] + ": " + std::strerror(errno));
    return false;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_fds[0]);
    const pid_t grandchild = ::fork();
    if (grandchild < 0) ReportAndExit(pipe_fds[1], errno);
    if (grandchild > 0) ::_exit(0);
    ::setsid();
    ::execvp(arguments[0], arguments.data());
    ReportAndExit(pipe_fds[1], errno);
  }
  // Saved at once, since close may change errno. The parent's write end has to close, or the read
  // below would never see the end of the pipe.
  const int fork_error = errno;
  ::close(pipe_fds[1]);
  int start_error = 0;
  if (child < 0) {
    start_error = fork_error;
  } else {
    ssize_t got;
    do got = ::read(pipe_fds[0], &start_error, sizeof start_error);
    while (got < 0 && errno == EINTR);
    if (got != static_cast<ssize_t>(sizeof start_error)) start_error = 0;
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  ::close(pipe_fds[0]);
  if (start_error == 0) return true;
  Log::Error("device: cannot start " + argv[0] + ": " + std::strerror(start_error));
  return false;
}

}  // namespace plat
