/*
 * Plays the opening clip and releases the title behind it when the clip is over. Step settles once
 * on one of three endings, sets ended_ and starts the mask fade; WaitMask sits out that fade,
 * removes the video layer, calls SetAnimatorSpeed on the title's PanelMenu and destroys this
 * object.
 */
#include "ui/panel_play_flash.h"

#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/world.h"
#include "ui/manager_ui.h"
#include "ui/panel_menu.h"

namespace game {

namespace {

constexpr double kMaskFade = 0.8;
constexpr std::string_view kOpeningClip = "flash.mp4";

}  // namespace

void PanelPlayFlash::OnFirstFrame() {
  eng::VideoSurface* video = vp.get();
  if (!video) return;
  video->file = std::string(kOpeningClip);
  video->Play();
}

void PanelPlayFlash::Step() {
  if (ended_) return;
  // Unscaled time keeps the time-out running even when the game's time scale is 0.
  waited_ += world().time().unscaledDeltaTime;
  // A video surface that is unset or gone counts as failed, so the title still opens.
  const eng::VideoState state = vp ? vp->State() : eng::VideoState::Failed;
  if (state == eng::VideoState::Playing) isplayed = true;
  // A clip that has not started yet is not playing either, so the end counts only once isplayed is
  // set.
  const bool playedOut = isplayed && state != eng::VideoState::Playing;
  // A clip that cannot play must not hold the title for ever.
  const bool cannotPlay = state == eng::VideoState::Failed;
  const bool tooLong = waited_ > timeOut;
  if (!playedOut && !cannotPlay && !tooLong) return;
  if (cannotPlay && !isplayed) eng::LogDebug("opening: the clip cannot be played; the title opens");
  if (tooLong && !playedOut && !cannotPlay) eng::LogDebug("opening: the clip has not ended in time; the title opens");
  ended_ = true;
  if (eng::UiImage* image = mask.get()) eng::tween::Fade(static_cast<eng::ColorTarget&>(*image), 1, kMaskFade);
  StartRoutine(WaitMask());
}

eng::Routine PanelPlayFlash::WaitMask() {
  co_await eng::Wait(kMaskFade);
  if (eng::GameObject* camera = maskCamera.get()) world().Destroy(camera);
  if (eng::GameObject* canvas = maskCanvas.get()) world().Destroy(canvas);
  ManagerUI* ui = ManagerUI::Instance();
  eng::GameObject* title = ui ? ui->GetpanelMenu() : nullptr;
  if (PanelMenu* menu = title ? title->GetComponent<PanelMenu>() : nullptr) menu->SetAnimatorSpeed();
  world().Destroy(&object());
}

RS_REGISTER_COMPONENT(PanelPlayFlash, "PanelPlayFlash") {
  t.Field("vp", &PanelPlayFlash::vp);
  t.Field("maskCamera", &PanelPlayFlash::maskCamera);
  t.Field("maskCanvas", &PanelPlayFlash::maskCanvas);
  t.Field("mask", &PanelPlayFlash::mask);
  t.Field("timeOut", &PanelPlayFlash::timeOut);
}

}  // namespace game
