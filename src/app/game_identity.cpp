/*
 * Builds the app identity from fixed names, letting the gameName setting replace only the folder
 * name, and only when it passes the safe-name check.
 */
#include "app/game_identity.h"

#include <string>

#include "platform/log.h"
#include "platform/storage/path_safety.h"
#include "platform/storage/text_safety.h"

namespace app {

eng::AppIdentity GameIdentity(const eng::Settings& settings) {
  eng::AppIdentity identity{"ripplesong", "ripplesong", "ripplesong"};
  const std::string folder = settings.GetString("gameName", identity.folderName);
  if (eng::IsSafeName(folder)) {
    identity.folderName = folder;
  } else {
    // The setting's text goes through PrintableForLog before it joins the log line.
    eng::LogError("ripplesong: the gameName setting '" + eng::PrintableForLog(folder) +
                  "' is not a plain folder name; keeping " + identity.folderName);
  }
  return identity;
}

}  // namespace app
