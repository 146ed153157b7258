/*
 * Plays one node's part in the melody demonstration and hands control to the player after the last
 * note. NodeShowAnimation starts a routine that waits out the lead-in, triggers the animation and
 * plays the sound. The routine holding the final index then arms input, either at once or, on the
 * first time in the game, after the HUD panel's slide-out has finished.
 */
#include "core/node_animator.h"

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/node_audio.h"
#include "core/node_parts.h"
#include "core/scene_seting.h"
#include "core/use_time.h"
#include "platform/anim/animation_wait.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/world.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"

namespace game {

namespace {

// The end of a demonstration: input re-armed, and START when the stage is not there yet.
void ArmAfterDemonstration() {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  // These flags are reset even when the stage is already START; only the stage and UI change below
  // is skipped then.
  manager->picked = false;
  manager->pickWavePrepare = true;
  if (PanelGame* hud = PanelGame::Instance()) hud->isPlayings = false;
  if (manager->GetGameStage() == GameStage::START) return;
  manager->SetGameStage(GameStage::START);
  if (ManagerUI* ui = ManagerUI::Instance()) ui->SetStage(ManagerUI::UIStage::GAMMING);
}

}  // namespace

void NodeAnimator::OnFirstFrame() {
  // A first layer uses its own animator, while deeper layers use the one on the root object.
  eng::GameObject* owner = UseLayerOf(object()) == 0 ? &object() : ManagerGame::GetRootObject(&object());
  animator = owner->GetComponent<eng::Animator>();
}

void NodeAnimator::NodeShowAnimation(float leadIn, int index, double dueTime) {
  ManagerGame* manager = ManagerGame::Instance();
  // The lead-in is dropped when play has already started or the next scene is being entered, so
  // the note comes at its bare expected time.
  if (manager && (manager->GetGameStage() == GameStage::START || manager->IsNextScene)) leadIn = 0;
  StartRoutine(PlayAnimator(leadIn, index, dueTime));
}

eng::Routine NodeAnimator::PlayAnimator(float leadIn, int index, double dueTime) {
  co_await eng::Wait(leadIn);
  PlayFromStart(animator.get(), states::kTrigger);
  // The sound is stamped with its due time rather than the frame it happens to start in: a
  // demonstration begun at 10 with a note at 0.5 and a lead-in of 3 gives 13.5. The override is
  // cleared right after Play, or later sounds would carry the same stamp.
  world().SetSoundStampOverride(dueTime + leadIn);
  Play();
  world().SetSoundStampOverride(std::nullopt);
  SceneSeting* registry = SceneSeting::Instance();
  ManagerGame* manager = ManagerGame::Instance();
  ManagerUI* ui = ManagerUI::Instance();
  // Only the last note goes on from here: with nodePlayCount 4 that is index 3. The registry and
  // manager are looked up after the wait, since the stage may have gone meanwhile.
  if (!registry || !manager || static_cast<float>(index) != registry->nodePlayCount - 1) co_return;
  StandbyShow();
  if (ui && ui->isFristTimeGameIn) {
    // The method is called by name, so this string must match the one registered at the end of the
    // file.
    Invoke("WaitNodePlayOver", 1.2);
  } else if (manager->GetGameStage() != GameStage::START) {
    ArmAfterDemonstration();
  }
}

void NodeAnimator::Play() { PlaySound(object()); }

// The standby texts are shown only in LISTEN, so a replay during START does not bring them up.
void NodeAnimator::StandbyShow() {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager || manager->GetGameStage() != GameStage::LISTEN) return;
  if (world().ExistsTag(tags::kStandbyText)) world().SendMessageToTag(tags::kStandbyText, "TextShow");
}

void NodeAnimator::WaitNodePlayOver() {
  eng::GameObject* hud = world().FindWithTag(tags::kPanelGame);
  auto* panel = hud ? hud->GetComponent<eng::Animator>() : nullptr;
  if (!panel) return;
  panel->Play(states::kBgSideOut, 0, 0);
  StartRoutine(CheckAnimationOver(panel, std::string(states::kBgSideOut)));
}

// The state name is taken by value because the routine outlives the caller's temporary string. The
// panel handle is tested again after the wait, as the HUD may have been destroyed by then.
eng::Routine NodeAnimator::CheckAnimationOver(eng::Handle<eng::Animator> panel, std::string state) {
  co_await eng::AnimationFinished(*panel, state);
  if (panel) ArmAfterDemonstration();
}

RS_REGISTER_COMPONENT(NodeAnimator, "NodeAnimator") { t.Method("WaitNodePlayOver", &NodeAnimator::WaitNodePlayOver); }

}  // namespace game
