/*
 * Fades a credits panel in, loops its text upwards, and on the way out restores the stage list and
 * the pause panel before destroying itself. Control runs through fade callbacks: the first fade
 * ends in making the roll, the back control's fade ends in restoring the other panels, and the
 * pause panel's fade ends in the clean-up. The roll moves by itself each frame and takes its
 * restart place from the panel, so the panel's start position has to be set before the roll is
 * made.
 */
#include "ui/panel_work.h"

#include "core/manager_game.h"
#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "platform/url_opener.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/panel_game_stop.h"

namespace game {

namespace {

constexpr double kPanelFade = 1.8;
constexpr double kRollFade = 1.6;
constexpr float kTop = 230;
constexpr eng::Vec3 kStart{0, -260, 0};

// A UI object's place is its rectangle's anchored position; the engine draws UI by rectangles.
eng::Vec3 PlaceOf(eng::GameObject& object) {
  // Place and PlaceOf must choose the same source, the rectangle if there is one, or a position
  // read back would not match the one written.
  if (auto* rect = object.GetComponent<eng::UiRect>()) return {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
  return object.localPosition();
}

void Place(eng::GameObject& object, eng::Vec3 at) {
  if (auto* rect = object.GetComponent<eng::UiRect>()) {
    rect->anchoredPosition = {at.x, at.y};
  } else {
    object.SetLocalPosition(at);
  }
}

eng::CanvasGroup* GroupOf(eng::GameObject* object) { return object ? object->GetComponent<eng::CanvasGroup>() : nullptr; }

}  // namespace

void PanelWork::OnCreate() { resetPosition = kStart; }

void PanelWork::OnFirstFrame() {
  eng::CanvasGroup* group = GroupOf(&object());
  if (!group) return;
  // The fade outlives this call, so its callback holds a handle and checks it instead of keeping a
  // bare `this`.
  eng::Handle<PanelWork> self(this);
  eng::tween::Fade(*group, 1, kPanelFade, eng::TweenOptions().OnComplete([self] {
    if (PanelWork* panel = self.get()) panel->OnFadedIn();
  }));
}

void PanelWork::OnFadedIn() {
  eng::GameObject* roll = panels_.Make(world(), workText, "workText", &object());
  if (!roll) return;
  // First among its siblings, so the panel's other children are drawn over the roll.
  roll->SetSiblingIndex(0);
  Place(*roll, resetPosition);
  wt = roll;
}

// The texts fade separately and slightly faster than the panel, 1.6 s against 1.8 s, so they are
// gone before OnFadedOut runs.
void PanelWork::BackBtn() {
  if (eng::GameObject* roll = wt.get())
    for (eng::UiText* text : roll->GetComponentsInChildren<eng::UiText>(true))
      eng::tween::Fade(static_cast<eng::ColorTarget&>(*text), 0, kRollFade);
  eng::CanvasGroup* group = GroupOf(&object());
  if (!group) return;
  eng::Handle<PanelWork> self(this);
  eng::tween::Fade(*group, 0, kPanelFade, eng::TweenOptions().OnComplete([self] {
    if (PanelWork* panel = self.get()) panel->OnFadedOut();
  }));
}

void PanelWork::OnFadedOut() {
  if (eng::CanvasGroup* list = GroupOf(world().FindWithTag(tags::kPanelLevel))) eng::tween::Fade(*list, 1, kPanelFade);
  eng::CanvasGroup* pause = GroupOf(world().FindWithTag(tags::kPanelStop));
  // With no pause panel to wait for, the clean-up runs at once; otherwise this panel would never
  // be destroyed. The list's fade is not waited for in either case.
  if (!pause) return OnRestored();
  eng::Handle<PanelWork> self(this);
  eng::tween::Fade(*pause, 1, kPanelFade, eng::TweenOptions().OnComplete([self] {
    if (PanelWork* panel = self.get()) panel->OnRestored();
  }));
}

// Destroying the panel comes last, after the pause panel and the manager have been told that it is
// closed.
void PanelWork::OnRestored() {
  if (eng::GameObject* stop = world().FindWithTag(tags::kPanelStop))
    if (auto* pause = stop->GetComponent<PanelGameStop>()) pause->stopAllAct = true;
  if (ManagerGame* manager = ManagerGame::Instance()) manager->hasWork = false;
  world().Destroy(&object());
}

void PanelWork::OpenKamrelORL() { eng::OpenUrl(eng::GameSettings().GetString("kamrelStoreLink", "")); }
void PanelWork::OpenSovaneORL() { eng::OpenUrl(eng::GameSettings().GetString("sovaneStoreLink", "")); }

void Work::OnCreate() {
  eng::GameObject* works = world().FindWithTag(tags::kPanelWork);
  auto* panel = works ? works->GetComponent<PanelWork>() : nullptr;
  // The panel set resetPosition in its own OnCreate, well before its fade made this roll. A roll
  // without a panel falls back to the same start.
  startTransform = panel ? panel->resetPosition : kStart;
}

void Work::Step() {
  // The step is scaled by frame time: at the default speed of 9, the 490 units from -260 to 230
  // take about 54 s. Writing x as 0 keeps the roll centred on its anchor.
  if (speed != 0) Place(object(), {0, PlaceOf(object()).y + speed * static_cast<float>(world().time().deltaTime), 1});
  if (PlaceOf(object()).y > kTop) Place(object(), startTransform);
}

RS_REGISTER_COMPONENT(PanelWork, "PanelWork") {
  t.Field("workText", &PanelWork::workText);
  t.Method("BackBtn", &PanelWork::BackBtn);
  t.Method("OpenKamrelORL", &PanelWork::OpenKamrelORL);
  t.Method("OpenSovaneORL", &PanelWork::OpenSovaneORL);
}
RS_REGISTER_COMPONENT(Work, "Work") { t.Field("speed", &Work::speed); }

}  // namespace game
