/*
 * Fades a level text through its alpha, driven from Step by the game stage and the `aa` flag.
 * Outside END an armed text fades in; in END the flag is armed again after a delay, and a win may
 * fade the text out. The fades share one tween id, and the old tween is killed before a new one
 * starts.
 */
#include "ui/text_show_animation.h"

#include "core/manager_game.h"
#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/ui/ui_text.h"
#include "ui/screen_helpers.h"

namespace game {

namespace {

constexpr float kNearlyOpaque = 0.97f;
constexpr double kFadeOutDelay = 2;
constexpr double kWinFadeOut = 1;
constexpr double kRearmDelay = 4;

}  // namespace

void TextShowAnimation::OnFirstFrame() {
  textT = object().GetComponent<eng::UiText>();
  if (eng::UiText* text = textT.get()) text->color.a = 0;
}

void TextShowAnimation::FadeTo(float alpha, double duration) {
  eng::UiText* text = textT.get();
  if (!text) return;
  eng::tween::Kill(fade_);
  fade_ = eng::tween::Fade(static_cast<eng::ColorTarget&>(*text), alpha, duration);
}

void TextShowAnimation::Step() {
  eng::UiText* text = textT.get();
  if (!text) return;
  const bool ended = CurrentGameStage() == GameStage::END;
  if (text->enabled && aa && !ended) {
    FadeTo(1, showTime);
    // The fade restarts from the current alpha at each step, so it slows as it nears 1. Close to
    // opaque counts as done, and the last tween covers the rest.
    if (text->color.a >= kNearlyOpaque) aa = false;
  }
  if (!ended) return;
  StartRoutine(waitsssssss());
  ManagerGame* manager = ManagerGame::Instance();
  if (manager && manager->gameIsWin && !isEndOut) FadeTo(0, kWinFadeOut);
}

void TextShowAnimation::StartFadeOut(float time) { StartRoutine(waitDestroy(time, textT)); }

eng::Routine TextShowAnimation::waitDestroy(float time, eng::Handle<eng::UiText> text) {
  co_await eng::Wait(kFadeOutDelay);
  // The text may have gone during the wait, so the handle is tested only afterwards.
  if (!text) co_return;
  // The fade-out ends the fade-in, which would otherwise hold the text up until it vanishes.
  aa = false;
  eng::tween::Kill(fade_);
  fade_ = eng::tween::Fade(static_cast<eng::ColorTarget&>(*text), 0, time);
}

eng::Routine TextShowAnimation::waitsssssss() {
  co_await eng::Wait(kRearmDelay);
  aa = true;
}

RS_REGISTER_COMPONENT(TextShowAnimation, "TextShowAnimation") {
  t.Field("showTime", &TextShowAnimation::showTime);
  t.Field("isEndOut", &TextShowAnimation::isEndOut);
}

}  // namespace game
