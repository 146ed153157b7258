#pragma once
#include <string_view>

namespace Tavi {

// The bridge's debug lines: "TAVI Engine:" and the message.
class TaviUtil {
 public:
  static constexpr std::string_view EngineTag = "TAVI Engine";
  static void Log(std::string_view message);
};

}  // namespace Tavi
