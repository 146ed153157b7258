/*
 * Runs growth and fading separately: Step enlarges the object each frame, while a repeating call
 * fades it out. The end of each fade sets the scale back to zero and, unless the works panel is
 * open, restores the opacity.
 */
#include "ui/button_wave.h"

#include "core/manager_game.h"
#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/world.h"
#include "ui/panel_level.h"

namespace game {

namespace {

// Longer than the fade, so one fade ends before the next starts. Growth goes on in the 0.5 s
// between them.
constexpr double kPeriod = 2.5;
constexpr double kFadeOut = 2;
constexpr const char* kWaveAnimation = "WaveAnimation";

bool ListIsLiveAndUnpaused() {
  const ManagerGame* manager = ManagerGame::Instance();
  if (!manager || manager->GetGameStage() != GameStage::LEVEL) return false;
  const PanelLevel* list = PanelLevel::Instance();
  // A missing list panel counts as not paused.
  return !(list && list->hasPanelStop);
}

}  // namespace

void ButtonWave::OnFirstFrame() {
  myTransform = &object();
  if (auto* target = object().GetComponent<eng::ColorTarget>()) M = dynamic_cast<eng::Component*>(target);
  InvokeRepeating(kWaveAnimation, 0, kPeriod);
}

void ButtonWave::OnActivated() { object().SetLocalScale({0, 0, 0}); }

void ButtonWave::Step() {
  if (!bScale || !ListIsLiveAndUnpaused()) return;
  scaleCurrent += static_cast<float>(world().time().deltaTime) * scaleSpeed;
  if (eng::GameObject* self = myTransform.get()) self->SetLocalScale({scaleCurrent, scaleCurrent, scaleCurrent});
}

void ButtonWave::WaveAnimation() {
  eng::ColorTarget* look = Look();
  if (!look) return;
  eng::Handle<ButtonWave> self(this);
  // The tween may outlast this component, so it captures a handle and checks it instead of holding
  // `this`.
  eng::tween::Fade(*look, 0, kFadeOut, eng::TweenOptions{}.WithEase(eng::Ease::Linear).OnComplete([self] {
    if (ButtonWave* wave = self.get()) wave->OnFadedOut();
  }));
}

void ButtonWave::OnFadedOut() {
  scaleCurrent = 0;
  const ManagerGame* manager = ManagerGame::Instance();
  // Leaves the alpha at 0, so later ripples stay invisible until a fade ends with the panel
  // closed.
  if (manager && manager->hasWork) return;
  if (eng::ColorTarget* look = Look()) {
    eng::Color color = look->GetColor();
    color.a = 1;
    look->SetColor(color);
  }
}

eng::ColorTarget* ButtonWave::Look() const { return dynamic_cast<eng::ColorTarget*>(M.get()); }

RS_REGISTER_COMPONENT(ButtonWave, "ButtonWave") {
  t.Field("scaleSpeed", &ButtonWave::scaleSpeed);
  // InvokeRepeating is given this same name, so both use the one constant.
  t.Method(kWaveAnimation, &ButtonWave::WaveAnimation);
}

}  // namespace game
