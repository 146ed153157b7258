#pragma once
#include "platform/anim/tween_system.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/ui_text.h"
#include "platform/routine.h"

namespace game {

// The fades of a level text: transparent at the first frame; while the text is enabled it fades
// in over `showTime`; a won attempt fades it out over 1 s unless `isEndOut`; a text still enabled
// after a lost attempt fades in again 4 s later.
class TextShowAnimation : public eng::Component {
 public:
  eng::Handle<eng::UiText> textT;
  float showTime = 2;
  bool aa = true;         // the fade-in is armed
  bool isEndOut = false;  // true: the text stays when the stage is won

  void OnFirstFrame() override;
  void Step() override;

  // The fade-out the level text asks for once it has shown: 2 s later, over `time`.
  void StartFadeOut(float time);
  eng::Routine waitDestroy(float time, eng::Handle<eng::UiText> text);
  eng::Routine waitsssssss();

 private:
  // One fade drives the text at a time: each new one replaces the last.
  void FadeTo(float alpha, double duration);
  eng::TweenId fade_;
};

}  // namespace game
