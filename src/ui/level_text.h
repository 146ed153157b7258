#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/ui_text.h"
#include "platform/routine.h"

namespace game {

// A coaching text of a stage scene. Hidden at its first frame and moved under the main UI
// canvas; shown by its kind's trigger; once shown and marked, it fades out 2 s later over
// `destroyTime` (its TextShowAnimation does the fades). The self-removing kinds are destroyed
// when that fade ends.
class LevelText : public eng::Component {
 public:
  float destroyTime = 2;  // the fade-out's length; half the delay before removal
  bool isDestroy = true;  // fade out after showing; cleared when the fade-out is scheduled

  void OnCreate() override;
  void OnFirstFrame() override;
  void Step() override;

  // Enables the text.
  void Show();
  eng::UiText* text() const { return text_.get(); }

 protected:
  virtual bool SelfRemoving() const = 0;
  // Shows the text after `delay` seconds.
  void ShowAfter(float delay);

 private:
  eng::Routine delayShow(float delay);
  eng::Handle<eng::UiText> text_;
};

// Shown 0.8 s into a freshly entered stage's demonstration (tag "OnLevelLoadText").
class OnLevelLoadText : public LevelText {
 public:
  void TextShow() { Show(); }

 protected:
  bool SelfRemoving() const override { return true; }
};

// Shown with the demonstration's last note (tag "StandbyText").
class NodeStandbyText : public LevelText {
 public:
  void TextShow() { Show(); }

 protected:
  bool SelfRemoving() const override { return true; }
};

// Shown by a won attempt, 1 s after the verdict (tag "NormalWinText").
class NormalWinText : public LevelText {
 public:
  void TextShow() { Show(); }

 protected:
  bool SelfRemoving() const override { return true; }
};

// Shown by a perfect win of a stage with node groups (tag "PerfectWinText").
class PerfectWinText : public LevelText {
 public:
  void TextShow() { Show(); }

 protected:
  bool SelfRemoving() const override { return true; }
};

// A hint after failed attempts (tag "FailText"): at exactly `failureTimes` losses since the
// stage was entered from a list, from then on with `afterTimesShow`, at every loss with 0.
// Kept and not faded out unless marked.
class IsFailText : public LevelText {
 public:
  int failureTimes = 0;
  bool afterTimesShow = false;

  IsFailText() { isDestroy = false; }
  void TextShow(int failures);

 protected:
  bool SelfRemoving() const override { return false; }
};

// Shown when its node is touched, after `delayShowTime` (tag "SpecialTouchText"), or at once by
// "TextShow".
class OnTouchText : public LevelText {
 public:
  eng::ObjectRef touchNode;
  float delayShowTime = 0;

  void TextShow() { Show(); }
  void InTouchNode(const eng::GameObject& node);

 protected:
  bool SelfRemoving() const override { return false; }
};

// Shown when its node group has played, after `delayShowTime` (tag "NormalTouchText").
class OnNormalTouchText : public LevelText {
 public:
  eng::ObjectRef touchGroup;
  float delayShowTime = 0;

  void InTouchGroup() { ShowAfter(delayShowTime); }

 protected:
  bool SelfRemoving() const override { return false; }
};

// Shown when its node group's timing failed, after `delayShowTime` (tag "FailGroupTouchText").
class OnGroupFailTouchText : public LevelText {
 public:
  eng::ObjectRef touchGroup;
  float delayShowTime = 0;

  void InFailGroupTouchText() { ShowAfter(delayShowTime); }

 protected:
  bool SelfRemoving() const override { return false; }
};

}  // namespace game
