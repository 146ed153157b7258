#pragma once
#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/ui_text.h"
#include "platform/routine.h"
#include "platform/ui/canvas_group.h"
#include "ui/language_follower.h"

namespace game {

// The back-key guard (tag "Quit"): a back key (Escape) shows a tip; a second one within 2 s
// quits the game. The iPhone has no back key, so nothing happens there.
class QuitCheck : public eng::Component, public LanguageFollower {
 public:
  eng::Handle<eng::UiText> tipTextBox;         // where the tip shows (scene data)
  eng::Handle<eng::CanvasGroup> canvasGroup;   // the tip's visibility (scene data)
  std::string tip = "再按一次退出游戏";
  int escapeTimes = 0;

  void OnFirstFrame() override;
  void Step() override;
  // The tip and its box follow a newly picked language at once.
  void FollowLanguage() override;

  eng::Routine resetTimes();

 private:
  // The tip into its box, in the face of the player's language.
  void ShowTip();
};

// The options panel rewrites the tip of the object tagged "Quit" the same way.
void SetQuitTipForLanguage(QuitCheck& guard, int code);

}  // namespace game
