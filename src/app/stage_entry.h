#pragma once
#include <string>

namespace app {

// Enters a shipped stage the way its list cell does: a challenge key ("h001") through the
// level text resource and "OfficialScene", any other name as its own scene. False (logged)
// when the name is unsafe, unknown or the game manager is not up.
bool EnterStage(const std::string& name);

}  // namespace app
