/*
 * Writes debug lines under the engine tag; the string is built inside the try, so a failure there
 * is caught too.
 */
#include "sdk_bridge/tavi_util.h"

#include <exception>
#include <string>

#include "platform/log.h"

namespace Tavi {

void TaviUtil::Log(std::string_view message) {
  try {
    eng::LogDebug(std::string(EngineTag) + ":" + std::string(message));
  } catch (const std::exception& e) {
    eng::LogError(e.what());
  }
}

}  // namespace Tavi
