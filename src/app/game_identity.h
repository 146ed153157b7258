#pragma once
#include "platform/app_identity.h"
#include "platform/storage/settings.h"

namespace app {

// The game as the engine shows it. The data may rename the user folder ("gameName"), so test
// data keeps clear of a player's progress; a name that is not a plain folder name is refused
// with one log line and the game's own folder kept.
eng::AppIdentity GameIdentity(const eng::Settings& settings);

}  // namespace app
