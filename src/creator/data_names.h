#pragma once
#include "core/data_names.h"

// The names the creator looks up in data and the play core does not (see core/data_names.h).
#define GAME_CREATOR_DATA_NAMES(X)                                                                \
  X(paths, kDegreeLabel, "ScenePanel/Degree", "PanelCreator")                                     \
  X(paths, kSceneNameInput, "ScenePanel/SceneNameInput", "PanelCreator")

namespace game {

GAME_CREATOR_DATA_NAMES(GAME_DATA_NAME_CONSTANT)

inline constexpr DataName kCreatorDataNames[] = {GAME_CREATOR_DATA_NAMES(GAME_DATA_NAME_ENTRY)};

}  // namespace game
