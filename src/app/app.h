#pragma once

namespace app {

// The whole program: reads the command line and the settings, opens the backend, loads the
// start scene and runs frames until asked to stop. Returns an ExitCode.
int RunApp(int argc, const char* const* argv);

}  // namespace app
