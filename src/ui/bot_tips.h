#pragma once
#include <string>

#include "core/account_screens.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_text.h"

namespace game {

// The bottom toast: a one-line message that fades in over 1 s, stays 2 s and fades out over 1 s.
// A later message starts the stay again, so it is never cut short by an earlier one.
class BotTips : public eng::Component, public BottomTip {
 public:
  eng::Handle<eng::UiText> tipTextBox;
  eng::Handle<eng::CanvasGroup> canvasGroup;

  void OnFirstFrame() override;
  void ShowBotTips(const std::string& text) override;

 private:
  eng::Routine resetTimes(int call);
  int calls_ = 0;
};

}  // namespace game
