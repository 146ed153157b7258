#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace sdk_test {

// Every log line while alive, kept off stderr; safe to fill from any thread.
class LogLines {
 public:
  struct Line {
    eng::LogLevel level;
    std::string text;
  };

  LogLines();
  ~LogLines();
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  std::vector<Line> All() const;
  // The lines of that level.
  std::vector<std::string> Of(eng::LogLevel level) const;
  // The lines holding `part`.
  std::vector<std::string> Containing(std::string_view part) const;
  void Clear();

 private:
  mutable std::mutex lock_;
  std::vector<Line> lines_;
  int id_ = 0;
};

}  // namespace sdk_test
