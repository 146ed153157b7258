/*
 * Runs captions that start hidden, appear when their condition is met and fade out on request.
 * OnCreate caches the label, OnFirstFrame hides it and moves the object under the main canvas, and
 * Show or ShowAfter brings it up. Step then watches isDestroy, starts the fade and, for the
 * self-removing kinds, schedules the removal. The subclasses here add just the test that decides
 * when to show.
 */
#include "ui/level_text.h"

#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "ui/screen_helpers.h"
#include "ui/text_show_animation.h"

namespace game {

void LevelText::OnCreate() {
  object().SetLocalScale({1, 1, 1});
  text_ = object().GetComponent<eng::UiText>();
}

void LevelText::OnFirstFrame() {
  // Just the label is disabled; the object is not deactivated, since Step and the delayed show
  // must still run on it.
  if (eng::UiText* label = text_.get()) label->enabled = false;
  if (eng::GameObject* canvas = MainCanvas(world())) object().SetParent(canvas, false);
}

void LevelText::Step() {
  const eng::UiText* label = text_.get();
  // A request made while the label is hidden is not lost: isDestroy stays set until the first step
  // after the label shows.
  if (!label || !label->enabled || !isDestroy) return;
  // Cleared at once, so one request starts one fade and not a new one in every step.
  isDestroy = false;
  if (auto* fading = object().GetComponent<TextShowAnimation>()) fading->StartFadeOut(destroyTime);
  // Removal waits twice the time given to the fade: a destroyTime of 2 destroys the object after
  // 4.
  if (SelfRemoving()) world().Destroy(&object(), 2 * destroyTime);
}

void LevelText::Show() {
  if (eng::UiText* label = text_.get()) label->enabled = true;
}

void LevelText::ShowAfter(float delay) { StartRoutine(delayShow(delay)); }

eng::Routine LevelText::delayShow(float delay) {
  co_await eng::Wait(delay);
  Show();
}

void IsFailText::TextShow(int failures) {
  // 0 shows the text at any count. With 3 it shows at the third failure, and at the fourth and
  // later ones too if afterTimesShow is set.
  if (failureTimes == 0 || failures == failureTimes || (afterTimesShow && failures > failureTimes)) Show();
}

void OnTouchText::InTouchNode(const eng::GameObject& node) {
  // Nodes are matched by name, not identity, so another node of the same name also triggers the
  // text. With no touchNode set nothing happens.
  if (const eng::GameObject* mine = touchNode.get(); mine && mine->name() == node.name()) ShowAfter(delayShowTime);
}

namespace {

// Registers the shared base fields for each caption kind; the casts turn base member pointers into
// those of T, which the builder describes.
template <class T>
void LevelTextFields(eng::TypeBuilder<T>& t) {
  t.Field("destroyTime", static_cast<float T::*>(&LevelText::destroyTime));
  t.Field("isDestroy", static_cast<bool T::*>(&LevelText::isDestroy));
}

}  // namespace

RS_REGISTER_COMPONENT(OnLevelLoadText, "OnLevelLoadText") {
  LevelTextFields(t);
  t.Method("TextShow", &OnLevelLoadText::TextShow);
}
RS_REGISTER_COMPONENT(NodeStandbyText, "NodeStandbyText") {
  LevelTextFields(t);
  t.Method("TextShow", &NodeStandbyText::TextShow);
}
RS_REGISTER_COMPONENT(NormalWinText, "NormalWinText") {
  LevelTextFields(t);
  t.Method("TextShow", &NormalWinText::TextShow);
}
RS_REGISTER_COMPONENT(PerfectWinText, "PerfectWinText") {
  LevelTextFields(t);
  t.Method("TextShow", &PerfectWinText::TextShow);
}
RS_REGISTER_COMPONENT(IsFailText, "IsFailText") {
  LevelTextFields(t);
  t.Field("failureTimes", &IsFailText::failureTimes);
  t.Field("afterTimesShow", &IsFailText::afterTimesShow);
}
RS_REGISTER_COMPONENT(OnTouchText, "OnTouchText") {
  LevelTextFields(t);
  t.Field("touchNode", &OnTouchText::touchNode);
  t.Field("delayShowTime", &OnTouchText::delayShowTime);
  t.Method("TextShow", &OnTouchText::TextShow);
}
RS_REGISTER_COMPONENT(OnNormalTouchText, "OnNormalTouchText") {
  LevelTextFields(t);
  t.Field("touchGroup", &OnNormalTouchText::touchGroup);
  t.Field("delayShowTime", &OnNormalTouchText::delayShowTime);
}
RS_REGISTER_COMPONENT(OnGroupFailTouchText, "OnGroupFailTouchText") {
  LevelTextFields(t);
  t.Field("touchGroup", &OnGroupFailTouchText::touchGroup);
  t.Field("delayShowTime", &OnGroupFailTouchText::delayShowTime);
}

}  // namespace game
