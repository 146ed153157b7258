/*
 * Collects log lines through a listener that runs on the logging thread, so the list is guarded by
 * a lock. The filters work on the copy that All returns and need no lock of their own.
 */
#include "support/log_lines.h"

namespace sdk_test {

LogLines::LogLines() {
  eng::SetLogEcho(false);
  id_ = eng::AddLogListener([this](eng::LogLevel level, std::string_view text) {
    std::lock_guard hold(lock_);
    lines_.push_back({level, std::string(text)});
  });
}

LogLines::~LogLines() {
  // The listener holds this and must be gone before the list is destroyed.
  eng::RemoveLogListener(id_);
  eng::SetLogEcho(true);
}

std::vector<LogLines::Line> LogLines::All() const {
  std::lock_guard hold(lock_);
  return lines_;
}

std::vector<std::string> LogLines::Of(eng::LogLevel level) const {
  std::vector<std::string> out;
  for (const Line& line : All())
    if (line.level == level) out.push_back(line.text);
  return out;
}

std::vector<std::string> LogLines::Containing(std::string_view part) const {
  std::vector<std::string> out;
  for (const Line& line : All())
    if (line.text.find(part) != std::string::npos) out.push_back(line.text);
  return out;
}

void LogLines::Clear() {
  std::lock_guard hold(lock_);
  lines_.clear();
}

}  // namespace sdk_test
