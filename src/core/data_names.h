#pragma once
#include <array>
#include <string_view>

// The names the play core looks up in scene, template and animation data: the contract between
// that data and the code. Each name is written once, in the list below; the code uses the
// constants the list makes, and the data lint (tests/content) checks every entry of the table
// against the shipped data. The screens and the creator keep their own lists (ui/data_names.h,
// creator/data_names.h); names they share with the play core live here.

namespace game {

// What a data name names.
enum class DataKind { Tag, ObjectName, ChildPath, AnimatorState, Scene, TextResource };

// One entry of a folder's table. `scope` narrows where the shipped data must hold the name: for
// a tag, an object name or a child path, the template or scene in whose tree some object has it
// (a child path is taken from that object); for an animator state, its controller. Empty: any
// scene, template or controller.
struct DataName {
  DataKind kind;
  std::string_view name;
  std::string_view scope;
};

}  // namespace game

// A folder's list is a macro of entries X(group, constant, "name", "scope"), the group one of
// tags, objects, paths, states, scenes, resources. Expanded inside namespace game, these make
// the constants game::<group>::<constant> and the folder's table.
#define GAME_DATA_KIND_tags ::game::DataKind::Tag
#define GAME_DATA_KIND_objects ::game::DataKind::ObjectName
#define GAME_DATA_KIND_paths ::game::DataKind::ChildPath
#define GAME_DATA_KIND_states ::game::DataKind::AnimatorState
#define GAME_DATA_KIND_scenes ::game::DataKind::Scene
#define GAME_DATA_KIND_resources ::game::DataKind::TextResource
#define GAME_DATA_NAME_CONSTANT(group, constant, text, scope) \
  namespace group {                                          \
  inline constexpr std::string_view constant = text;         \
  }
#define GAME_DATA_NAME_ENTRY(group, constant, text, scope) \
  ::game::DataName{GAME_DATA_KIND_##group, group::constant, scope},

#define GAME_CORE_DATA_NAMES(X)                                                                   \
  /* scenes the game loads by name; "Rand" is also the endless stage's level name */              \
  X(scenes, kLevelMain, "LevelMain", "")                                                          \
  X(scenes, kOfficialScene, "OfficialScene", "")                                                  \
  X(scenes, kEditorToScenes, "EditorToScenes", "")                                                \
  X(scenes, kRand, "Rand", "")                                                                    \
  /* the challenge levels */                                                                      \
  X(resources, kNode, "Node", "")                                                                 \
  /* the start scene and the in-stage panel */                                                    \
  X(objects, kCanvas, "Canvas", "LevelMain")                                                      \
  X(tags, kPanelGame, "PanelGame", "PanelGames")                                                  \
  X(states, kBgSideOut, "BgSideOut", "PanelGame")                                                 \
  X(states, kWelcomeStandby, "WelcomeStandby", "")                                                \
  /* ripples */                                                                                   \
  X(tags, kNodeWave, "NodeWave", "NodeWave")                                                      \
  X(tags, kRandLumo, "RandLumo", "RandLumo")                                                      \
  /* the stage registry and the node kinds it collects */                                         \
  X(tags, kSceneSetting, "SceneSetting", "SceneSetting")                                          \
  X(tags, kNodeSound, "NodeSound", "NodeSound")                                                   \
  X(tags, kNodeReflector, "NodeReflector", "NodeReflector")                                       \
  X(tags, kNodeMuffler, "NodeMuffler", "NodeMuffler")                                             \
  X(tags, kNodeWeaver, "NodeWeaver", "NodeWeaver")                                                \
  X(tags, kBadNode, "BadNode", "BadNode")                                                         \
  X(tags, kAnchor, "Anchor", "Anchor")                                                            \
  X(tags, kCanMoveWave, "CanMoveWave", "CanMoveWave")                                             \
  X(tags, kNodeAnimatorWave, "NodeAnimatorWave", "")                                              \
  /* the creator's objects in a stage */                                                          \
  X(tags, kPanelCreator, "PanelCreator", "PanelCreator")                                          \
  X(tags, kEditorWave, "EditorWave", "EditorWave")                                                \
  X(tags, kInterfere, "Interfere", "InterfereNode")                                               \
  /* node parts: bodies, intro looks, layers and their shadows, rings */                          \
  X(paths, kNodeNo1, "NodeNo1", "NodeSound1")                                                     \
  X(paths, kNodeNo1Shadow, "NodeNo1Shadow", "NodeSound1")                                         \
  X(paths, kInNode, "InNode", "NodeSound")                                                        \
  X(paths, kInNodeShadow, "InNodeShadow", "NodeSound")                                            \
  X(paths, kSecondLayerFromFirst, "NodeNo2", "NodeSound2")                                        \
  X(paths, kThirdLayerFromFirst, "NodeNo2/NodeNo3", "NodeSound3")                                 \
  X(paths, kSecondLayerShadow, "NodeNo1Shadow/NodeNo2Shadow", "NodeSound2")                       \
  X(paths, kThirdLayerShadow, "NodeNo1Shadow/NodeNo2Shadow/NodeNo3Shadow", "NodeSound3")          \
  X(paths, kBodyHalo, "NodeNo1/FxRingHalo", "NodeReflector")                                      \
  X(paths, kBodyRing, "NodeNo1/ParRing", "NodeReflector")                                         \
  X(paths, kShadowRing, "NodeNo1Shadow/ParRingShadow", "NodeReflector")                           \
  X(paths, kFirstLayerHalo, "FxRingHalo", "NodeReflector1")                                       \
  X(paths, kFirstLayerRing, "ParRing", "NodeReflector1")                                          \
  /* node animations */                                                                           \
  X(states, kTrigger, "Trigger", "NodeSound")                                                     \
  X(states, kStandby, "Standby", "NodeLayers1")                                                   \
  X(states, kStandbyFloat, "StandbyFloat", "NodeSound")                                           \
  X(states, kNo1Open, "No1Open", "NodeLayers3")                                                   \
  X(states, kNo2Open, "No2Open", "NodeLayers3")                                                   \
  X(states, kNo3Open, "No3Open", "NodeLayers3")                                                   \
  X(states, kNodeBadTrigger, "NodeBadTrigger", "BadNode")                                         \
  /* tutorial fingers and the help overlay */                                                     \
  X(tags, kArrow, "Arrow", "Level01Water")                                                        \
  X(paths, kFinger, "Finger", "")                                                                 \
  X(states, kFingerOut, "FingerOut", "")                                                          \
  X(states, kFingerTouchStandby, "FingerTouchStandby", "")                                        \
  X(states, kFingerToStandby, "FingerToStandby", "")                                              \
  X(tags, kCricle, "Cricle", "Level01Water")                                                      \
  X(tags, kPanelHelp, "PanelHelp", "PanelHelp")                                                   \
  X(tags, kPanelEscape, "PanelEscape", "")                                                        \
  X(tags, kItemLevel, "ItemLevel", "LevelCell")                                                          \
  /* level texts */                                                                               \
  X(tags, kSpecialTouchText, "SpecialTouchText", "")                                              \
  X(tags, kNormalTouchText, "NormalTouchText", "")                                                \
  X(tags, kFailGroupTouchText, "FailGroupTouchText", "")                                          \
  X(tags, kNormalWinText, "NormalWinText", "")                                                    \
  X(tags, kPerfectWinText, "PerfectWinText", "")                                                  \
  X(tags, kOnLevelLoadText, "OnLevelLoadText", "Level01Water")                                    \
  X(tags, kFailText, "FailText", "Level01Water")                                                  \
  X(tags, kStandbyText, "StandbyText", "Level01Water")                                            \
  /* music and interface sounds */                                                                \
  X(paths, kMenuLoop, "BG1", "LevelMain")                                                         \
  X(paths, kMenuPad, "BG1/Pad1", "LevelMain")                                                     \
  X(paths, kPlayLoop, "BG2", "LevelMain")                                                         \
  X(paths, kPlayPad, "BG2/Pad2", "LevelMain")                                                     \
  X(tags, kSelectMuc, "SelectMuc", "LevelMain")                                                   \
  X(tags, kEnterMuc, "EnterMuc", "LevelMain")                                                     \
  X(tags, kExitMuc, "ExitMuc", "LevelMain")                                                       \
  X(tags, kPerfectMuc, "PerfectMuc", "LevelMain")                                                 \
  X(tags, kClearMuc, "ClearMuc", "LevelMain")

namespace game {

GAME_CORE_DATA_NAMES(GAME_DATA_NAME_CONSTANT)

inline constexpr DataName kCoreDataNames[] = {GAME_CORE_DATA_NAMES(GAME_DATA_NAME_ENTRY)};

// A layered node's layers and their shadows, from its root, layer 1 first.
inline constexpr std::array<std::string_view, 3> kLayerShadowPaths = {paths::kNodeNo1Shadow, paths::kSecondLayerShadow,
                                                                      paths::kThirdLayerShadow};
// The states a layered node's root plays when a layer opens, by how many layers were closed
// (1 to 3).
inline constexpr std::array<std::string_view, 3> kLayerOpeningStates = {states::kNo1Open, states::kNo2Open,
                                                                        states::kNo3Open};

}  // namespace game
