/*
 * Collects log lines through a listener held from construction to destruction, with the echo off
 * meanwhile. Lines are kept twice, as bare text for searching and with their level for filtering.
 */
#include "support/log_capture.h"

namespace service_test {

LogCapture::LogCapture() {
  eng::SetLogEcho(false);
  id_ = eng::AddLogListener([this](eng::LogLevel level, std::string_view text) {
    lines_.emplace_back(text);
    all_.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() {
  // The listener holds a raw this, so it has to go before the members do.
  eng::RemoveLogListener(id_);
  eng::SetLogEcho(true);
}

std::vector<std::string> LogCapture::Problems() const {
  std::vector<std::string> out;
  for (const Line& line : all_)
    if (line.level > eng::LogLevel::Info) out.push_back(line.text);
  return out;
}

std::vector<std::string> LogCapture::Containing(std::string_view part) const {
  std::vector<std::string> out;
  for (const std::string& line : lines_)
    if (line.find(part) != std::string::npos) out.push_back(line);
  return out;
}

}  // namespace service_test
