/*
 * A ripple's scale grows by tempSpeed per second until its edge is beyond the camera's view
 * distance; it then asks for the verdict or ends the random demonstration, and is destroyed. On
 * the way it adds each sound node it touches to lists in SceneSeting that all ripples share, and
 * gives the node a beat number from the shared counter sceneNodeNum. A reflector stops the ripple
 * at once, while a muffler slows it, fades it and then destroys it.
 */
#include "core/node_wave.h"

#include <sstream>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/new_touch.h"
#include "core/node_parts.h"
#include "core/same_beat.h"
#include "core/scene_seting.h"
#include "creator/panel_creator.h"
#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/json/number_text.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "platform/world.h"
#include "ui/panel_game.h"

namespace game {

namespace {

bool PausePanelOpen() {
  PanelGame* hud = PanelGame::Instance();
  return hud && hud->hasPanleGameStop;
}

}  // namespace

void NodeWave::OnFirstFrame() {
  eng::Vec3 p = object().position();
  object().SetPosition({p.x, p.y, -1});
  // The speed is copied once, so touchMuffler can slow this ripple alone. Without a registry
  // tempSpeed keeps its value, 0 by default, and the ripple does not grow.
  if (SceneSeting* registry = SceneSeting::Instance()) tempSpeed = registry->WaveSpeed;
}

void NodeWave::Grow() {
  scaleCurrent += static_cast<float>(world().time().deltaTime) * tempSpeed;
  object().SetLocalScale({scaleCurrent, scaleCurrent, scaleCurrent});
}

void NodeWave::Step() {
  ManagerGame* manager = ManagerGame::Instance();
  const GameStage stage = manager ? manager->GetGameStage() : GameStage::BEFORE;
  const bool playing = stage == GameStage::START || stage == GameStage::END;
  // Editor mode grows the ripple whatever the stage, bScale or the pause panel say; in play all
  // three must allow it. END still counts as playing, so ripples go on spreading after START is
  // over.
  if ((manager && manager->EditorMode) || (bScale && playing && !PausePanelOpen())) Grow();
  if (stage == GameStage::RANDLISTEN) Grow();
  if (HasLeftView()) LeaveView();
}

bool NodeWave::HasLeftView() const {
  eng::Camera* camera = eng::Camera::Main();
  if (!camera) return false;
  const float d = eng::Distance(object().position(), camera->object().position());
  const float w = camera->HalfWidth();
  // The scale acts as a diameter, so half of it is the radius. With the camera 3 units away and a
  // half-width of 5, the ripple has left once its scale exceeds 16.
  return 0.5f * scaleCurrent > d + w;
}

void NodeWave::LeaveView() {
  ManagerGame* manager = ManagerGame::Instance();
  if (manager && object().CompareTag(tags::kNodeWave)) {
    const auto ripples = world().FindAllWithTag(tags::kNodeWave);
    // Tagged ripples still in the world hold the verdict back, so only the last one asks for it.
    // This ripple is still counted itself, hence the test for exactly one.
    const bool onlyOne = ripples.size() == 1 && ripples.front() == &object();
    if (manager->GetGameStage() == GameStage::START && !manager->GetJudgeIsOn() && onlyOne) {
      manager->Judge();
      if (!manager->gameIsWin || manager->outCameraNotWin) SetTriggerEnabled(object(), false);
    }
  } else if (manager && object().CompareTag(tags::kRandLumo)) {
    if (!manager->GetRandIsOn() && manager->GetGameStage() == GameStage::RANDLISTEN) manager->RandListenOver();
  }
  // Step comes back here every frame until the delayed destruction takes effect. The flag keeps
  // that destruction from being scheduled again, while the verdict test above is repeated and can
  // pass later, once the other ripples are gone.
  if (!leftView_) {
    leftView_ = true;
    world().Destroy(&object(), 0.2);
  }
}

void NodeWave::OnTriggerEnter(const eng::Contact& contact) { OnTouchNode(*contact.other); }

// Each touch first takes a new beat number, and gives it back when this ripple's previous touch
// falls on the same beat. If the first two nodes are on one beat and the third is farther out,
// they record 1, 1 and 2. waveThroughNum is not given back, so it counts touches and not beats.
void NodeWave::OnTouchNode(eng::GameObject& node) {
  if (!node.CompareTag(tags::kNodeSound)) return;
  const auto target = HitTargetFor(node, &object());
  SceneSeting* registry = SceneSeting::Instance();
  if (!target || !registry) return;
  registry->sceneGetNode.emplace_back(&node);
  registry->getWave.emplace_back(&object());
  registry->sceneNodeNum += 1;
  registry->waveThroughNum += 1;
  const float current = DistanceBetween(node, object());
  registry->waveGetNodeDis.push_back(current);
  const std::size_t n = registry->getWave.size();
  // Entry n - 1 is the touch just added and n - 2 the one before it. Distances are compared only
  // within one ripple, since another ripple has its own centre; getWave and waveGetNodeDis must
  // therefore grow together.
  const bool sameRipple = n >= 2 && registry->getWave[n - 2].get() == &object();
  if (registry->sceneNodeNum != 1 && sameRipple) {
    const float previous = registry->waveGetNodeDis[n - 2];
    const bool sameBeat = target->layered ? SameBeatLayered(previous, current) : SameBeatUnlimited(previous, current);
    if (!target->layered) {
      std::ostringstream line;
      line << "偏差：" << 0.2 << "--比较--1:" << eng::FormatTextNumber(current) << "--2:" << eng::FormatTextNumber(previous);
      eng::LogDebug(line.str());
    }
    if (sameBeat) registry->sceneNodeNum -= 1;
  }
  // Recorded last, after the possible step back, so that nodes on one beat store the same number.
  if (target->record) target->record->nodeNum.push_back(registry->sceneNodeNum);
}

void NodeWave::touchReflector() {
  SetTriggerEnabled(object(), false);
  if (world().ExistsTag(tags::kPanelCreator)) {
    // While the creator's panel exists, the switched-off ripple is listed there, which lets the
    // board still reach the inactive object.
    if (PanelCreator* board = PanelCreator::Instance()) board->allFalseLumo.emplace_back(&object());
  }
  object().SetActive(false);
}

void NodeWave::touchMuffler() {
  isTouchMuffler = true;
  SetTriggerEnabled(object(), false);
  if (ManagerGame* manager = ManagerGame::Instance()) manager->isJudge = false;
  tempSpeed *= 0.1f;
  // LeaveView may destroy the ripple before the fade ends, so the callback holds a handle and
  // checks it instead of using a raw pointer. With the default mufflerTime of 0.3 the callback is
  // due after 0.3 + 1.2 = 1.5 seconds.
  eng::Handle<NodeWave> self(this);
  FadeMaterial(&object(), 0, 1.2,
               eng::TweenOptions().WithEase(eng::Ease::Linear).Delay(mufflerTime).OnComplete([self] {
                 if (NodeWave* wave = self.get()) wave->OnFadedOut();
               }));
}

void NodeWave::OnFadedOut() { world().Destroy(&object()); }

RS_REGISTER_COMPONENT(NodeWave, "NodeWave") {
  t.Field("scaleSpeed", &NodeWave::scaleSpeed);
  t.Field("mufflerTime", &NodeWave::mufflerTime);
}

}  // namespace game
