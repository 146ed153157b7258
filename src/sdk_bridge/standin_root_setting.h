#pragma once

namespace Tavi {

// The setting "standinRoot", when it is not empty and the environment names no root yet,
// becomes the stand-in libraries' root folder for this process. Called before the first
// adapter call; a relative path is logged and ignored.
void ExportStandinRootSetting();

}  // namespace Tavi
