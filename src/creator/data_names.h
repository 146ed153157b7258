#pragma once
#include "core/data_names.h"

// The names the creator looks up in data and the play core does not (see core/data_names.h).
#define GAME_CREATOR_DATA_NAMES(X)                                                                \
  /* the board: level properties, node panel, output and reload fields, caption bar */            \
  X(paths, kDegreeLabel, "ScenePanel/Degree", "PanelCreator")                                     \
  X(paths, kSceneNameInput, "ScenePanel/SceneNameInput", "PanelCreator")                          \
  X(paths, kCanmoveToggle, "NodeInfo/CanmoveToggle", "PanelCreator")                              \
  X(paths, kJsonOutput, "JsonOutput", "PanelCreator")                                             \
  X(paths, kJsonInput, "JsonInput", "PanelCreator")                                               \
  X(paths, kTextOut, "TextOut", "PanelCreator")                                                   \
  X(paths, kCaptions, "Captions", "PanelCreator")                                                 \
  X(paths, kCaptionsText, "Captions/Text", "PanelCreator")                                        \
  X(paths, kPianoImage, "PainoBase/Image", "PanelCreator")                                        \
  X(paths, kAddTrailText, "AddTrail/Text", "PanelCreator")                                        \
  X(states, kCreatorOut, "CreatorOut", "PanelCreator")                                            \
  /* the creator menu: its list cells, the paste field, the nickname field, its out-states */     \
  X(tags, kPanelMore, "PanelMore", "PanelCreatorMenu")                                            \
  X(tags, kMoreItem, "MoreItem", "PanelCreatorMenu")                                              \
  X(paths, kMoreScroller, "More/ScrollView", "PanelCreatorMenu")                                  \
  X(paths, kMenuJsonInput, "Panel/JsonInput", "PanelCreatorMenu")                                 \
  X(paths, kUserName, "UserName", "PanelCreatorMenu")                                             \
  X(states, kStageOut, "StageOut", "PanelCreatorMenu")                                            \
  X(states, kOptionsOut, "OptionsOut", "PanelCreatorMenu")

namespace game {

GAME_CREATOR_DATA_NAMES(GAME_DATA_NAME_CONSTANT)

inline constexpr DataName kCreatorDataNames[] = {GAME_CREATOR_DATA_NAMES(GAME_DATA_NAME_ENTRY)};

}  // namespace game
