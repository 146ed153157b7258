/*
 * Reads variables with getenv, which needs a terminated string, so the name is copied first.
 */
#include "platform/storage/environment.h"

#include <cstdlib>

namespace eng {

EnvLookup ProcessEnvironment() {
  return [](std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return std::string(value ? value : "");
  };
}

}  // namespace eng
