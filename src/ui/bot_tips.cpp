/*
 * Shows a message by fading a canvas group in, then lets a waiting routine fade it out; a call
 * counter decides which routine may do so.
 */
#include "ui/bot_tips.h"

#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/object.h"

namespace game {

namespace {

constexpr double kFade = 1;
constexpr double kStay = 2;

}  // namespace

void BotTips::OnFirstFrame() {
  if (eng::CanvasGroup* group = canvasGroup.get()) group->alpha = 0;
}

void BotTips::ShowBotTips(const std::string& text) {
  if (eng::UiText* label = tipTextBox.get()) label->text = text;
  eng::CanvasGroup* group = canvasGroup.get();
  if (group && group->alpha != 1) eng::tween::Fade(*group, 1, kFade);
  // Messages at 0 s and 1.5 s start routines 1 and 2. The first wakes at 2 s, sees the counter at
  // 2 and stops; the second fades the toast at 3.5 s.
  StartRoutine(resetTimes(++calls_));
}

eng::Routine BotTips::resetTimes(int call) {
  co_await eng::Wait(kStay);
  // Only the latest message's stay ends the toast.
  if (call != calls_) co_return;
  eng::CanvasGroup* group = canvasGroup.get();
  if (group && group->alpha != 0) eng::tween::Fade(*group, 0, kFade);
}

RS_REGISTER_COMPONENT(BotTips, "BotTips") {
  t.Field("tipTextBox", &BotTips::tipTextBox);
  t.Field("canvasGroup", &BotTips::canvasGroup);
}

}  // namespace game
