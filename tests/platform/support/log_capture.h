#pragma once
#include <string>
#include <vector>

#include "platform/log.h"

namespace eng::test {

// Collects error lines while alive and keeps them off stderr.
class ErrorCapture {
 public:
  ErrorCapture() {
    SetLogEcho(false);
    id_ = AddLogListener([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) lines.emplace_back(text);
    });
  }
  ~ErrorCapture() {
    RemoveLogListener(id_);
    SetLogEcho(true);
  }
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

}  // namespace eng::test
