/*
 * Scales its object up evenly over time, but only in the LISTEN and START stages, and keeps the
 * reached size whenever a condition fails.
 */
#include "core/can_move_wave.h"

#include "core/manager_game.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/world.h"
#include "ui/panel_game.h"

namespace game {

void CanMoveWave::Step() {
  ManagerGame* manager = ManagerGame::Instance();
  PanelGame* hud = PanelGame::Instance();
  if (!bScale || !manager || (hud && hud->hasPanleGameStop)) return;
  const GameStage stage = manager->GetGameStage();
  if (stage != GameStage::LISTEN && stage != GameStage::START) return;
  // Scaled by frame time, so speed 2 takes the size from 1 to 2 in half a second at any frame
  // rate.
  scaleCurrent += static_cast<float>(world().time().deltaTime) * scaleSpeed;
  object().SetLocalScale({scaleCurrent, scaleCurrent, scaleCurrent});
}

RS_REGISTER_COMPONENT(CanMoveWave, "CanMoveWave") { t.Field("scaleSpeed", &CanMoveWave::scaleSpeed); }

}  // namespace game
