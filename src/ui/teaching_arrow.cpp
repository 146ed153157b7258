/*
 * Moves the tutorial finger through its animator states, with routines waiting for the stage to
 * start and for the entrance to finish. An ordinary finger starts both routines at its first
 * frame; one with lostShow stays hidden until ShowLostTeach is called. ArrowHaveCricle copies its
 * settings to the child finger in OnCreate, because the finger reads lostShow in its OnFirstFrame.
 */
#include "ui/teaching_arrow.h"

#include "core/node_parts.h"
#include "platform/anim/animator.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/screen_helpers.h"

namespace game {

namespace {

// Starts the out state at 1, its end, so the finger is hidden at once instead of visibly leaving.
void ShowOutOfSight(eng::Animator* animator) {
  if (animator) animator->Play(states::kFingerOut, 0, 1);
}

}  // namespace

eng::Animator* TeachingArrow::Anim() { return object().GetComponent<eng::Animator>(); }

bool TeachingArrow::FingerInOver() {
  const eng::Animator* animator = Anim();
  // A missing animator counts as finished, so routines waiting on this do not wait forever.
  return !animator || animator->PlayedThrough(states::kFingerIn);
}

void TeachingArrow::OnCreate() { ShowOutOfSight(Anim()); }

void TeachingArrow::OnFirstFrame() {
  if (lostShow) return ShowOutOfSight(Anim());
  StartRoutine(FingerInDelay());
  // This routine waits on the state the other one plays, so the standby follows the entrance
  // although both start together.
  StartRoutine(CheckAnimationOver());
}

// Comes in at the first frame the player may place the ripple.
eng::Routine TeachingArrow::FingerInDelay() {
  co_await eng::Until([] { return CurrentGameStage() == GameStage::START; });
  PlayFromStart(Anim(), states::kFingerIn);
}

eng::Routine TeachingArrow::CheckAnimationOver() {
  co_await eng::Until([this] { return FingerInOver(); });
  PlayFromStart(Anim(), isTouch ? states::kFingerTouchStandby : states::kFingerToStandby);
}

void TeachingArrow::ShowLostTeach() {
  if (!lostShow) return;
  PlayFromStart(Anim(), states::kFingerIn);
  StartRoutine(LostAnimationOver());
}

// A tap hint stays in its standby; a drag hint has shown itself and goes.
eng::Routine TeachingArrow::LostAnimationOver() {
  // Lets a frame pass after ShowLostTeach restarts the state before asking whether it has played
  // through.
  co_await eng::NextFrame();
  co_await eng::Until([this] { return FingerInOver(); });
  if (isTouch) {
    PlayFromStart(Anim(), states::kFingerTouchStandby);
  } else {
    // The finger's whole object goes, so a drag hint is shown once at most.
    world().Destroy(&object());
  }
}

void TeachingArrow::AllHide() { PlayFromStart(Anim(), states::kFingerOut); }
void TeachingArrow::HideCanMove() { PlayFromStart(Anim(), states::kFingerOut); }

void ArrowHaveCricle::OnCreate() {
  eng::GameObject* child = object().Find(paths::kTeachngArrow);
  auto* finger = child ? child->GetComponent<TeachingArrow>() : nullptr;
  if (!finger) return;
  // These replace the finger's own values; isTouch is not handed over and stays as set on the
  // finger.
  finger->lostShow = lostShow;
  finger->canMoveTarget = canMoveTarget;
}

void ArrowHaveCricle::OnFirstFrame() {
  // This hides what the holder's own animator drives; the finger hides itself through its own.
  if (lostShow) ShowOutOfSight(object().GetComponent<eng::Animator>());
}

RS_REGISTER_COMPONENT(TeachingArrow, "TeachingArrow") {
  t.Field("lostShow", &TeachingArrow::lostShow);
  t.Field("canMoveTarget", &TeachingArrow::canMoveTarget);
  t.Field("isTouch", &TeachingArrow::isTouch);
  t.Method("ShowLostTeach", &TeachingArrow::ShowLostTeach);
  t.Method("AllHide", &TeachingArrow::AllHide);
  t.Method("HideCanMove", &TeachingArrow::HideCanMove);
}
RS_REGISTER_COMPONENT(ArrowHaveCricle, "ArrowHaveCricle") {
  t.Field("lostShow", &ArrowHaveCricle::lostShow);
  t.Field("canMoveTarget", &ArrowHaveCricle::canMoveTarget);
}

}  // namespace game
