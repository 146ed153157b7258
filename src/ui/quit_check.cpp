/*
 * Guards the back key: the first press shows a tip in the player's language, and a second press
 * inside the time window quits. Step counts presses in escapeTimes, and each press also starts a
 * resetTimes routine that clears the count and fades the tip out. The tip text is stored first and
 * copied to its text box afterwards, so a language change has to set the tip before showing it.
 */
#include "ui/quit_check.h"

#include <array>
#include <string_view>

#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "ui/language.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 4> kTips = {"再按一次退出游戏", "再按一次退出遊戲", "Press again to exit.",
                                                   "終了する場合は、もう一度押してください"};
constexpr eng::Vec2 kTipBox{459, 103};
constexpr eng::Vec2 kJapaneseTipBox{859, 103};
constexpr double kSecondPressWindow = 2;
constexpr double kTipFade = 1;

}  // namespace

void SetQuitTipForLanguage(QuitCheck& guard, int code) {
  // Must come before the lookup: the table is indexed by code - 1, so code 3 gives the English
  // tip. A rejected code leaves both the text and the box size as they were.
  if (!IsLanguageCode(code)) return;
  guard.tip = std::string(kTips[static_cast<std::size_t>(code - 1)]);
  if (auto* rect = guard.object().GetComponent<eng::UiRect>()) rect->sizeDelta = code == 4 ? kJapaneseTipBox : kTipBox;
}

void QuitCheck::OnFirstFrame() {
  SetQuitTipForLanguage(*this, CurrentLanguage());
  // Starts hidden; the first back key press fades the tip in.
  if (eng::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(0);
}

void QuitCheck::FollowLanguage() {
  SetQuitTipForLanguage(*this, CurrentLanguage());
  ShowTip();
}

void QuitCheck::ShowTip() {
  eng::UiText* box = tipTextBox.get();
  if (!box) return;
  box->text = tip;
  SetLanguageFont(*box, CurrentLanguage());
}

void QuitCheck::Step() {
  eng::Input* input = eng::Input::Of(world());
  if (!input || !input->BackKeyDown() || eng::Platform() == eng::PlatformId::IPhone) return;
  ShowTip();
  if (eng::CanvasGroup* group = canvasGroup.get(); group && group->alpha != 1) eng::tween::Fade(*group, 1, kTipFade);
  escapeTimes += 1;
  // With presses at 0 s and 1.5 s the count reaches 2 and the game quits. With presses at 0 s and
  // 2.5 s the first routine has already cleared the count, so the later press counts as a first
  // one.
  StartRoutine(resetTimes());
  if (escapeTimes >= 2) {
    eng::LogDebug("Quit!");
    eng::Quit();
  }
}

eng::Routine QuitCheck::resetTimes() {
  co_await eng::Wait(kSecondPressWindow);
  escapeTimes = 0;
  if (eng::CanvasGroup* group = canvasGroup.get(); group && group->alpha != 0) eng::tween::Fade(*group, 0, kTipFade);
}

RS_REGISTER_COMPONENT(QuitCheck, "QuitCheck") {
  t.Field("tipTextBox", &QuitCheck::tipTextBox);
  t.Field("canvasGroup", &QuitCheck::canvasGroup);
  t.Field("tip", &QuitCheck::tip);
}

}  // namespace game
