#pragma once
#include "core/data_names.h"

// The names the endless mode looks up in data; the data lint checks them (see core/data_names.h).
#define GAME_ENDLESS_DATA_NAMES(X)                                                                \
  /* the use layers of a layered reflector, from its root */                                     \
  X(paths, kLayer1, "NodeNo1", "NodeReflector1")                                                  \
  X(paths, kLayer2, "NodeNo1/NodeNo2", "NodeReflector2")                                          \
  X(paths, kLayer3, "NodeNo1/NodeNo2/NodeNo3", "NodeReflector3")                                  \
  /* the endless scene's generators */                                                            \
  X(objects, kRandGenerator, "RandMod", "Rand")                                                   \
  X(objects, kRandPoolObject, "RandPool", "Rand")

namespace game {

GAME_ENDLESS_DATA_NAMES(GAME_DATA_NAME_CONSTANT)

inline constexpr DataName kEndlessDataNames[] = {GAME_ENDLESS_DATA_NAMES(GAME_DATA_NAME_ENTRY)};

}  // namespace game
