#pragma once
#include <string>
#include <string_view>

#include "core/game_stage.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace game {

// Small lookups the screens share.

// The game stage, BEFORE when there is no game manager.
GameStage CurrentGameStage();
// The scene of the stage in play (the registry's), empty without a registry.
std::string StageSceneName();
// The current level name, empty without a game manager.
std::string CurrentLevelName();
// The canvas group on the object: alpha, and whether it takes input (interactable and
// blocking). Nothing without an object or group.
void SetGroup(eng::GameObject* panel, float alpha, bool takesInput);
void SetGroupAlpha(eng::GameObject* panel, float alpha);
void SetGroupInput(eng::GameObject* panel, bool takesInput);
float GroupAlpha(const eng::GameObject* panel);
// The stage list cell chosen last is a hidden stage's.
bool ChoseHiddenStage();
// The keys of the stage lists' selected cells.
inline constexpr std::string_view kPlayerSelected = "PlayerSelected";
inline constexpr std::string_view kHidePlayerSelected = "HidePlayerSelected";
inline constexpr std::string_view kHardSelected = "HardSelected";
// Scroll sensitivity of a shown stage list; a stage cell's press sets 0 while its stage loads.
inline constexpr float kListScrollSensitivity = 5;
// The stage list panel (tag "PanelLevel") at or above the object, or nullptr.
eng::GameObject* PanelRootOf(eng::GameObject& object);
// The full-screen fade image (tag "Mask") fades to opaque over 1.5 s before a screen leaves.
void FadeMaskIn(eng::World& world);
// The main UI canvas, the object named "Canvas".
eng::GameObject* MainCanvas(eng::World& world);
// Plays a menu sound of the music object, when there is one.
void PlaySelectSound();
void PlayExitSound();

}  // namespace game
