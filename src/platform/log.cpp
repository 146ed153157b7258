/*
 * Sends log texts to stderr and to registered listeners. The level functions all go through Write,
 * which prints a cleaned copy when the echo settings allow it and then hands the unaltered text to
 * the listeners. Settings and listeners live in one shared state, and its mutex must be held for
 * every access to them.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/storage/text_safety.h"

namespace eng {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, LogListener>> listeners;
  int nextId = 1;
  bool echo = true;
  bool verbose = false;
};

// Built on first use, so logging already works while other static objects are being initialized.
LogState& State() {
  static LogState state;
  return state;
}

void Write(LogLevel level, std::string_view text) {
  auto& s = State();
  std::vector<LogListener> listeners;
  {
    std::lock_guard lock(s.mutex);
    if (s.echo && (level != LogLevel::Debug || s.verbose)) {
      const char* prefix = level == LogLevel::Error || level == LogLevel::Exception ? "error: "
                           : level == LogLevel::Warning                                 ? "warning: "
                           : level == LogLevel::Debug                                   ? "debug: "
                                                                                        : "";
      // Whatever a caller pasted in, a printed line stays one line and sends no terminal escape.
      const std::string line = PrintableForLog(text, std::string::npos);
      std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    }
    // Copied under the lock and called after its release, so a listener may log or add and remove
    // listeners without deadlock. One removed meanwhile by another thread can still receive this
    // text.
    for (auto& [id, l] : s.listeners) listeners.push_back(l);
  }
  for (auto& l : listeners) l(level, text);
}

}  // namespace

void LogDebug(std::string_view text) { Write(LogLevel::Debug, text); }
void LogInfo(std::string_view text) { Write(LogLevel::Info, text); }
void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void LogError(std::string_view text) { Write(LogLevel::Error, text); }
void LogException(std::string_view text) { Write(LogLevel::Exception, text); }

int AddLogListener(LogListener listener) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.listeners.emplace_back(s.nextId, std::move(listener));
  // Yields the id stored just above, then advances; removing a listener does not free its id for
  // reuse.
  return s.nextId++;
}

void RemoveLogListener(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // An unknown id matches nothing and is ignored.
  std::erase_if(s.listeners, [id](auto& p) { return p.first == id; });
}

void SetLogEcho(bool echo) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

void SetLogVerbose(bool verbose) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.verbose = verbose;
}

}  // namespace eng
