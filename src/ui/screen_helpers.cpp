/*
 * Gives the screens short lookups and actions that tolerate absent objects. Each one fetches a
 * manager, a tagged object or a component at the time of the call and checks it before use, so
 * callers need no null checks of their own. Nothing is cached here, which keeps the helpers usable
 * across scene changes.
 */
#include "ui/screen_helpers.h"

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/music_manager.h"
#include "core/scene_seting.h"
#include "platform/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/world.h"
#include "platform/anim/tweens.h"
#include "platform/ui/ui_image.h"
#include "ui/data_names.h"
#include "ui/item_level.h"

namespace game {

namespace {

constexpr double kMaskFade = 1.5;

}  // namespace

GameStage CurrentGameStage() {
  ManagerGame* manager = ManagerGame::Instance();
  return manager ? manager->GetGameStage() : GameStage::BEFORE;
}

std::string StageSceneName() {
  SceneSeting* registry = SceneSeting::Instance();
  return registry ? registry->GetOpenSceneName() : std::string();
}

std::string CurrentLevelName() {
  ManagerGame* manager = ManagerGame::Instance();
  return manager ? manager->currentLevelName : std::string();
}

// Alpha and input are separate settings: a group at alpha 0 can still block clicks unless its
// input is turned off too.
void SetGroup(eng::GameObject* panel, float alpha, bool takesInput) {
  SetGroupAlpha(panel, alpha);
  SetGroupInput(panel, takesInput);
}

void SetGroupAlpha(eng::GameObject* panel, float alpha) {
  if (auto* group = panel ? panel->GetComponent<eng::CanvasGroup>() : nullptr) group->SetAlpha(alpha);
}

void SetGroupInput(eng::GameObject* panel, bool takesInput) {
  auto* group = panel ? panel->GetComponent<eng::CanvasGroup>() : nullptr;
  if (!group) return;
  group->interactable = takesInput;
  // Both flags change together. Clearing only `interactable` would leave an invisible panel
  // catching the clicks meant for what lies behind it.
  group->blocksRaycasts = takesInput;
}

float GroupAlpha(const eng::GameObject* panel) {
  auto* group = panel ? panel->GetComponent<eng::CanvasGroup>() : nullptr;
  // A missing panel or group reads as 0, the same as a fully transparent one.
  return group ? group->alpha : 0.0f;
}

// Each link may be absent: the manager, the chosen cell, or its ItemLevel. Any gap counts as not
// hidden.
bool ChoseHiddenStage() {
  ManagerGame* manager = ManagerGame::Instance();
  const eng::GameObject* cell = manager ? manager->thisItemLevel.get() : nullptr;
  const ItemLevel* item = cell ? cell->GetComponent<ItemLevel>() : nullptr;
  return item && item->isHidden;
}

// Climbs the parent chain starting with the object itself, so the nearest tagged ancestor wins.
eng::GameObject* PanelRootOf(eng::GameObject& object) {
  for (eng::GameObject* at = &object; at; at = at->parent())
    if (at->CompareTag(tags::kPanelLevel)) return at;
  return nullptr;
}

void FadeMaskIn(eng::World& world) {
  eng::GameObject* mask = world.FindWithTag(tags::kMask);
  // Only starts the fade and returns at once; a caller that leaves the screen has to wait for it
  // itself.
  if (auto* image = mask ? mask->GetComponent<eng::UiImage>() : nullptr)
    eng::tween::Fade(static_cast<eng::ColorTarget&>(*image), 1, kMaskFade);
}

eng::GameObject* MainCanvas(eng::World& world) { return world.FindByName(objects::kCanvas); }

void PlaySelectSound() {
  if (MusicManager* music = MusicManager::Instance()) music->PlaySelectMuc();
}

void PlayExitSound() {
  if (MusicManager* music = MusicManager::Instance()) music->PlayExitMuc();
}

}  // namespace game
