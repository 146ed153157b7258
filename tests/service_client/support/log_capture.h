#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace service_test {

// Every log line of the main thread while alive, kept off stderr.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // The lines above the info level.
  std::vector<std::string> Problems() const;
  std::vector<std::string> Containing(std::string_view part) const;

 private:
  struct Line {
    eng::LogLevel level;
    std::string text;
  };
  std::vector<std::string> lines_;
  std::vector<Line> all_;
  int id_ = 0;
};

}  // namespace service_test
