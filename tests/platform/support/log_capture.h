#pragma once
#include <string>
#include <vector>

#include "platform/log.h"

namespace eng::test {

// Collects warning and error lines while alive and keeps them off stderr.
class LogLines {
 public:
  LogLines() {
    SetLogEcho(false);
    id_ = AddLogListener([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Warning) warnings.emplace_back(text);
      if (level == LogLevel::Error) errors.emplace_back(text);
    });
  }
  ~LogLines() {
    RemoveLogListener(id_);
    SetLogEcho(true);
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  int id_ = 0;
};

// The error lines alone.
class ErrorCapture : public LogLines {
 public:
  std::vector<std::string>& lines = errors;
};

}  // namespace eng::test
