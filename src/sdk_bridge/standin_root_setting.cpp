/*
 * Passes a configured folder on through the process environment. Only an absolute path gets there,
 * since a relative one would depend on the working directory; setenv's final 0 keeps an existing
 * value.
 */
#include "sdk_bridge/standin_root_setting.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "native/standin/standin_root.h"
#include "platform/log.h"
#include "platform/services.h"

namespace Tavi {

void ExportStandinRootSetting() {
  const std::string root = eng::GameSettings().GetString("standinRoot", "");
  if (root.empty()) return;
  if (!std::filesystem::path(root).is_absolute()) {
    eng::LogWarning("standinRoot must be an absolute folder; using the default stand-in root");
    return;
  }
  ::setenv(standin::kRootVariable, root.c_str(), 0);
}

}  // namespace Tavi
