/*
 * Keeps a button at the left or right edge of the view and gives it one ripple when the stage
 * lists come up. The first frame stores the view's corner and the button's position, and later
 * placements reuse both without asking the camera again. On an ordinary screen that first
 * placement is the only one; on a notched screen placing is left to the per-frame step, which
 * follows the current orientation.
 */
#include "ui/edge_wave_button.h"

#include "core/manager_game.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "platform/world.h"

namespace game {

namespace {

constexpr float kBeyondEdge = 0.8f;
constexpr float kInsideEdge = -1.2f;

bool Notched() {
  const ManagerGame* manager = ManagerGame::Instance();
  return manager && manager->isIPhoneX;
}

}  // namespace

float EdgeButtonX(ScreenEdge edge, float cornerX, bool notchedLandscapeLeft) {
  // The offset is worked out for the right edge and then mirrored. With the corner at 10 the
  // buttons stand at 10.8 and -10.8, or at 8.8 and -8.8 when notched and landscape-left.
  const float x = cornerX + (notchedLandscapeLeft ? kInsideEdge : kBeyondEdge);
  return edge == ScreenEdge::Left ? -x : x;
}

void EdgeWaveButton::OnFirstFrame() {
  const eng::Camera* camera = eng::Camera::Main();
  if (camera) waterPosition = camera->ViewTopRight();
  temp = object().position();
  if (!Notched()) PlaceAt(false);
}

void EdgeWaveButton::Step() {
  const ManagerGame* manager = ManagerGame::Instance();
  if (manager && manager->GetGameStage() == GameStage::LEVEL && !inWave) {
    // Never reset, so leaving the stage lists and coming back spawns no second ripple.
    inWave = true;
    nw = world().Instantiate(preWave.name, object().position(), &object());
  }
  if (Notched()) PlaceAt(landscapeLeft);
}

void EdgeWaveButton::PlaceAt(bool notchedLandscapeLeft) {
  // Only z and x are set; y stays as read on the first frame.
  temp.z = kEdgeButtonZ;
  temp.x = EdgeButtonX(edge_, waterPosition.x, notchedLandscapeLeft);
  object().SetPosition(temp);
}

RS_REGISTER_COMPONENT(waveBackButton, "waveBackButton") {
  // The cast turns the base class's member pointer into one of the registered class, since preWave
  // is declared in EdgeWaveButton.
  t.Field("preWave", static_cast<eng::TemplateRef waveBackButton::*>(&EdgeWaveButton::preWave));
}
RS_REGISTER_COMPONENT(waveForwButton, "waveForwButton") {
  t.Field("preWave", static_cast<eng::TemplateRef waveForwButton::*>(&EdgeWaveButton::preWave));
}

}  // namespace game
