/*
 * Runs the splash as a chain in which each tween's completion starts the next step. The callbacks
 * hold a handle to the panel, so one that fires after the panel has gone does nothing. A press
 * drops the running tweens and re-enters the chain at the white step, and both routes end in
 * OpenTitle, which destroys the panel.
 */
#include "ui/panel_before.h"

#include "core/manager_game.h"
#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/input/input.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/manager_ui.h"
#include "ui/panel_level.h"

namespace game {

namespace {

// Unskipped, the title opens after 1.5 + 2 + 1 = 4.5 s; a press brings it 0.5 + 1 = 1.5 s later.
constexpr double kGroupFade = 1.5;
constexpr double kWhiteAfter = 2;
constexpr double kWhiteAfterSkip = 0.5;
constexpr double kWhite = 1;
constexpr eng::Color kWhiteColor{1, 1, 1, 1};

}  // namespace

void PanelBefore::OnFirstFrame() {
  if (ManagerGame* manager = ManagerGame::Instance()) canvasGroup = manager->canvasGroup;
  eng::CanvasGroup* group = canvasGroup.get();
  if (!group) return TurnWhite(kWhiteAfter, false);
  eng::Handle<PanelBefore> self(this);
  eng::tween::Fade(*group, 1, kGroupFade, eng::TweenOptions().WithEase(eng::Ease::Linear).OnComplete([self] {
    if (PanelBefore* splash = self.get()) splash->TurnWhite(kWhiteAfter, false);
  }));
}

void PanelBefore::Step() {
  const eng::Input* input = eng::Input::Of(world());
  if (!pick || !input || !input->PointerDown() || world().ExistsTag(tags::kPanelEscape)) return;
  // The kill must come before TurnWhite, or it would also stop the tween started there. Clearing
  // pick makes later presses ignored.
  eng::tween::KillAll();
  pick = false;
  TurnWhite(kWhiteAfterSkip, true);
}

void PanelBefore::TurnWhite(double delay, bool skipped) {
  eng::Camera* camera = eng::Camera::Main();
  // Without a main camera there is nothing to tween, so the title opens at once, without the
  // delay.
  if (!camera) return OpenTitle(skipped);
  eng::Handle<PanelBefore> self(this);
  eng::tween::Background(*camera, kWhiteColor, kWhite, eng::TweenOptions().Delay(delay).OnComplete([self, skipped] {
    if (PanelBefore* splash = self.get()) splash->OpenTitle(skipped);
  }));
}

void PanelBefore::OpenTitle(bool skipped) {
  if (ManagerGame* manager = ManagerGame::Instance()) manager->SetGameStage(GameStage::MENU);
  if (ManagerUI* ui = ManagerUI::Instance()) ui->SetStage(ManagerUI::UIStage::MAIN);
  if (PanelLevel* list = skipped ? PanelLevel::Instance() : nullptr) list->hasPanelStop = false;
  world().Destroy(&object());
}

RS_REGISTER_COMPONENT(PanelBefore, "PanelBefore") {}

}  // namespace game
