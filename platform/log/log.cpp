/*
 * Sends each log line to one installed sink, or to stderr when there is none. One mutex guards
 * both the sink and the writing, so lines from several threads do not mix; the Info switch is an
 * atomic tested before the lock.
 */
#include "platform/log/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace plat {
namespace {

std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
std::atomic<bool> g_info_enabled{true};

const char* LevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  if (level == LogLevel::Info && !g_info_enabled.load(std::memory_order_relaxed)) return;
  std::lock_guard lock(SinkMutex());
  LogLine line{level, std::string(text)};
  if (auto& sink = CurrentSink()) {
    // The sink runs with the mutex held, and std::mutex is not recursive: a sink must not log or
    // call SetSink.
    sink(line);
    return;
  }
  // The precision bounds the read, since a string_view need not end in a null character.
  std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(text.size()), text.data());
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetInfoEnabled(bool enabled) { g_info_enabled.store(enabled, std::memory_order_relaxed); }
bool Log::InfoEnabled() { return g_info_enabled.load(std::memory_order_relaxed); }

LogCapture::LogCapture() {
  previous_ = Log::SetSink([this](const LogLine& line) { lines_.push_back(line); });
}

// Nested captures must end in reverse order of creation, or an outdated sink is put back.
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

size_t LogCapture::Count(std::string_view fragment) const {
  size_t n = 0;
  for (const auto& line : lines_)
    if (line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace plat
