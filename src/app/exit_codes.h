#pragma once

namespace app {

// What `ripplesong` returns, so scripts can tell failures apart.
enum ExitCode : int {
  kExitOk = 0,
  kExitBadCommandLine = 2,
  kExitMissingData = 3,     // the data folder or the start scene is missing
  kExitNoDevice = 4,        // the window or the audio device could not be opened
  kExitScreenshotFailed = 5,
  kExitScriptStepFailed = 6,  // a step of --input-script named an object that was not there
};

}  // namespace app
