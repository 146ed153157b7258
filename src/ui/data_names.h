#pragma once
#include "core/data_names.h"

// The names the screens look up in data and the play core does not (see core/data_names.h).
#define GAME_UI_DATA_NAMES(X)                                                                     \
  X(tags, kMask, "Mask", "LevelMain")                                                             \
  X(states, kLoseOut, "LoseOut", "PanelGame")                                                     \
  X(paths, kTipsText, "Text", "PanelTips")

namespace game {

GAME_UI_DATA_NAMES(GAME_DATA_NAME_CONSTANT)

inline constexpr DataName kUiDataNames[] = {GAME_UI_DATA_NAMES(GAME_DATA_NAME_ENTRY)};

}  // namespace game
