/*
 * Grows and fades one ring of the demonstration until it disappears. The first frame copies the
 * burst settings from the stage's scheduler and starts the fade; Step then enlarges the ring and
 * destroys it once its alpha is 0.
 */
#include "core/node_animation_wave.h"

#include "core/manager_game.h"
#include "core/node_animation_seting.h"
#include "core/node_parts.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/targets.h"
#include "platform/world.h"
#include "ui/panel_game.h"

namespace game {

void NodeAnimationWave::OnFirstFrame() {
  if (auto* scheduler = world().FindFirstOf<NodeAnimationSeting>()) {
    a = scheduler->a;
    AccelerationDown = scheduler->AccelerationDown;
  }
  FadeMaterial(&object(), 0, 1);
  const eng::Vec3 p = object().position();
  object().SetPosition({p.x, p.y, 49});
}

void NodeAnimationWave::Step() {
  ManagerGame* manager = ManagerGame::Instance();
  PanelGame* hud = PanelGame::Instance();
  const bool paused = hud && hud->hasPanleGameStop;
  const GameStage stage = manager ? manager->GetGameStage() : GameStage::BEFORE;
  // A pause halts the growth in LISTEN and START but not in END, and bScale matters only in
  // LISTEN.
  const bool grows = (bScale && stage == GameStage::LISTEN && !paused) || (stage == GameStage::START && !paused) ||
                     stage == GameStage::END;
  if (grows) {
    scaleCurrent += static_cast<float>(world().time().deltaTime) * (scaleSpeed + a);
    // The slowdown is per frame, not per second. From 9 in steps of 0.8, a reaches 0.2 after 11
    // frames and -0.6 after 12, then stays there; with scaleSpeed 1 the ring goes on growing at
    // 0.4 a second.
    if (a >= 0) a -= AccelerationDown;
    object().SetLocalScale({scaleCurrent, scaleCurrent, scaleCurrent});
  }
  eng::ColorTarget* material = MaterialOf(object());
  if (material && material->GetColor().a == 0) world().Destroy(&object());
}

RS_REGISTER_COMPONENT(NodeAnimationWave, "NodeAnimationWave") { t.Field("scaleSpeed", &NodeAnimationWave::scaleSpeed); }

}  // namespace game
