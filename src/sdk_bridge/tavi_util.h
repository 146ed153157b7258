#pragma once
#include <string_view>

namespace Tavi {

// The bridge's debug lines: "TAVI Engine:" and the message, on the normal log channel.
class TaviUtil {
 public:
  static constexpr std::string_view EngineTag = "TAVI Engine";
  // Never throws: a line that cannot be written is reported as an error line instead.
  static void Log(std::string_view message);
};

}  // namespace Tavi
