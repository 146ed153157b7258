#pragma once
#include <optional>
#include <string>

namespace app {

// Enters a shipped stage the way its list cell does: a challenge key ("h001") through the
// level text resource and "OfficialScene", a classic or hidden stage as its own scene, "Rand"
// as a new endless stage. Only these names are stages; any other is refused with one line that
// lists the stage lists. Gives the scene that must be up once the load has run, or nothing (logged).
std::optional<std::string> EnterStage(const std::string& name);

// After the frame that ran the load: false (logged) when the stage's scene did not build.
bool StageSceneIsUp(const std::string& name, const std::string& scene);

}  // namespace app
