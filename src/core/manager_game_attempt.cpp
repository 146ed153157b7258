/*
 * Runs an attempt at a stage: a press arms the release, the release places a ripple, and
 * ReloadLevel puts the stage back for another try. Step polls input and timers and drives the
 * first two. The SceneSeting registry supplies the node and finger lists that the methods walk,
 * and most of them do nothing without it. NodeDistance and TriggerNodeDis look for the node
 * farthest from a point and share longestDis, tempDis and longestNode, which DisReset clears.
 * picked is the lock that keeps a second ripple from being placed.
 */
#include <sstream>

#include "core/corner_zones.h"
#include "core/movable_node_finger.h"
#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/new_touch.h"
#include "core/node_muffler.h"
#include "core/node_parts.h"
#include "core/node_reflector.h"
#include "core/node_sound.h"
#include "core/node_wave.h"
#include "core/node_weaver.h"
#include "core/scene_seting.h"
#include "core/use_time.h"
#include "creator/panel_creator.h"
#include "platform/anim/animator.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"
#include "ui/text_manage.h"

namespace game {

namespace {

// With no ManagerUI present, tips count as not showing, so a release is not held back.
bool TipsShowing() {
  ManagerUI* ui = ManagerUI::Instance();
  return ui && ui->IsShowTips();
}

bool DemonstrationPlaying() {
  PanelGame* hud = PanelGame::Instance();
  return hud && hud->isPlayings;
}

// A layer object whose layer has been opened (its use count is spent).
bool LayerSpent(const eng::GameObject& node) {
  // The first kind found decides, even if the object carries another one. An object with none of
  // the three is not spent.
  if (auto* first = node.GetComponent<UseTime>()) return first->useTime == 0;
  if (auto* second = node.GetComponent<UseTime2>()) return second->useTime == 0;
  if (auto* third = node.GetComponent<UseTime3>()) return third->useTime == 0;
  return false;
}

// Counts components, not objects: nodes carrying one, two and none of the three kinds give 1 + 2 +
// 0 = 3. Empty references are skipped.
int UseLayersOf(const std::vector<eng::ObjectRef>& nodes) {
  int uses = 0;
  for (const eng::ObjectRef& node : nodes) {
    if (!node) continue;
    uses += (node->GetComponent<UseTime>() ? 1 : 0) + (node->GetComponent<UseTime2>() ? 1 : 0) +
            (node->GetComponent<UseTime3>() ? 1 : 0);
  }
  return uses;
}

// Calls `reset` on the component of kind T of every listed object that carries one.
template <class T, class Reset>
void ResetEach(const std::vector<eng::ObjectRef>& objects, Reset reset) {
  for (const eng::ObjectRef& o : objects)
    if (o)
      if (T* node = o->GetComponent<T>()) reset(*node);
}

}  // namespace

// The press is handled before the release, so a quick tap seen within one step can still arm and
// place its ripple.
void ManagerGame::Step() {
  if (isOrinInit && orinService) orinService->Update();
  if (isAutoLogin && istimeout && !offlineAuto) offlineAuto = true;
  eng::Input* input = eng::Input::Of(world());
  if (input && input->PointerDown() && stage == GameStage::START) ArmOnPress(PointerWorldPoint());
  // The release needs an arming press, so a touch that began in a corner zone or on the pause
  // panel places nothing. picked refuses another release once a ripple is out.
  if (input && input->PointerUp() && !picked && stage == GameStage::START && pickWavePrepare && !EditorMode &&
      !TipsShowing())
    PlaceRipple(PointerWorldPoint());
  if (stage == GameStage::LISTEN && world().ExistsTag(tags::kOnLevelLoadText)) LevelLoadText();
  // The timer runs half a second past judgeTime, and in that stretch a win ends the judging. With
  // judgeTime 2 it counts to about 2.5, and once past 2 a win at END or START clears isJudge.
  if (isJudge && judgeTimer < judgeTime + 0.5f) {
    judgeTimer += static_cast<float>(world().time().deltaTime);
    if (judgeTimer > judgeTime && (stage == GameStage::END || stage == GameStage::START) && gameIsWin) isJudge = false;
  }
  // Clearing isFirExp makes this run once for each good sign-in, and lets LoginFailCommont show
  // its popup again.
  if (m_state == Orin::SigningState::NetworkException && isOnline && needToTipsError && isFirExp) {
    eng::LogDebug("执行自动登陆1:NetworkException");
    isFirExp = false;
  }
}

eng::Vec3 ManagerGame::PointerWorldPoint() const {
  eng::Camera* camera = eng::Camera::Main();
  eng::Input* input = eng::Input::Of(world());
  // Without a camera or input the caller gets a default vector, not an error.
  if (!camera || !input) return {};
  return camera->ScreenToWorld(input->PointerPosition());
}

void ManagerGame::ArmOnPress(eng::Vec3 p) {
  // On this screen a press low down is ignored and pickWavePrepare keeps its value: y = -8 returns
  // here, y = -7 goes on.
  if (isIPhoneX && !(p.y > -7.8f)) return;
  // A press on the pause panel (or its language picker) is meant for the panel, never the water.
  const PanelGame* hud = PanelGame::Instance();
  if (InCornerZone(p, cameraSceneToWorld) || (hud && hud->hasPanleGameStop)) {
    pickWavePrepare = false;
  } else if (!DemonstrationPlaying() && !world().ExistsTag(tags::kPanelHelp)) {
    // While a demonstration plays or the help panel is up, a press neither arms nor disarms.
    // ReloadLevel is what clears the flag for a new attempt.
    pickWavePrepare = true;
  }
}

void ManagerGame::PlaceRipple(eng::Vec3 w) {
  SceneSeting* registry = SceneSeting::Instance();
  if (!registry) return eng::LogError("a ripple was released on a stage without a registry");
  // Set after the registry check, so a release that could place nothing does not lock the stage.
  // isPutWave tells waitPick that a ripple really went out and the lock must stay.
  picked = true;
  isPutWave = true;
  judgeIsOn = false;
  registry->ChangeCollider();
  std::ostringstream line;
  line << "player put(" << w.x << ", " << w.y << ", " << w.z << ")";
  eng::LogDebug(line.str());
  for (const eng::ObjectRef& arrow : registry->allFinger) {
    if (!arrow) continue;
    // Arrows already playing the out state are left alone. One without an animator still gets the
    // message.
    auto* animator = arrow->GetComponent<eng::Animator>();
    if (!animator || animator->CurrentStateName(0) != states::kFingerOut) eng::World::SendMessage(*arrow, "AllHide");
  }
  // From here on the corrected point counts: the ripple, WavePosition and the distance search must
  // agree on it. The log line above holds the raw one.
  const eng::Vec3 p = registry->CorrectPoint(w);
  WavePosition = p;
  if (eng::GameObject* ripple = world().Instantiate(perNodeWave.name, p)) {
    if (auto* wave = ripple->GetComponent<NodeWave>()) wave->scaleSpeed = registry->WaveSpeed;
  }
  // With reflectors or weavers on the stage, the farthest node is not chosen at this moment.
  if (!registry->hasReflector && !registry->hasWeaver) NodeDistance(p);
}

// Gives the lock back if no ripple was placed within the short wait. It asks for Instance() again
// because the manager may have gone meanwhile.
eng::Routine ManagerGame::waitPick() {
  co_await eng::Wait(0.02);
  ManagerGame* manager = Instance();
  if (manager && !manager->isPutWave) manager->picked = false;
}

// The search goes on from the current longestDis, so several points can compete for one farthest
// node; DisReset must run before a new attempt. From zero, distances 3, 7 and 5 pick the node at
// 7. On a tie the earlier node stays.
void ManagerGame::NodeDistance(eng::Vec3 point) {
  SceneSeting* registry = SceneSeting::Instance();
  if (!registry) return;
  disNodes = registry->getSceneNode();
  const bool withEmitters = registry->hasReflector || registry->hasWeaver;
  for (const eng::ObjectRef& node : disNodes) {
    // On stages with reflectors or weavers, opened layers no longer count as candidates.
    if (!node || (withEmitters && LayerSpent(*node))) continue;
    tempDis = eng::Distance(point, node->position());
    if (tempDis > longestDis) {
      longestNode = node;
      longestDis = tempDis;
    }
  }
  if (longestNode)
    if (auto* sound = longestNode->GetComponent<NodeSound>()) sound->isDis = true;
}

// Unlike NodeDistance, this starts from zero each time and counts spent layers too. A tie goes to
// the asker: if two nodes both lie at 6, the farthest distance, each of them gets true when it
// asks.
bool ManagerGame::TriggerNodeDis(eng::Vec3 point, eng::GameObject* asking) {
  SceneSeting* registry = SceneSeting::Instance();
  if (!registry) return false;
  disNodes = registry->getSceneNode();
  longestDis = 0;
  longestNode = nullptr;
  for (const eng::ObjectRef& node : disNodes) {
    if (!node) continue;
    tempDis = eng::Distance(point, node->position());
    if (tempDis == longestDis) longestNode = asking;
    if (tempDis > longestDis) {
      longestNode = node;
      longestDis = tempDis;
    }
  }
  return longestNode.get() == asking;
}

// The three search fields are cleared even without a registry. The sound marks need a live stage,
// hence the second check.
void ManagerGame::DisReset() {
  longestDis = 0;
  tempDis = 0;
  longestNode = nullptr;
  SceneSeting* registry = SceneSeting::Instance();
  if (!registry || !world().ExistsTag(tags::kSceneSetting)) return;
  for (const eng::ObjectRef& node : registry->allNode)
    if (node)
      if (auto* sound = node->GetComponent<NodeSound>()) sound->isDis = false;
}

void ManagerGame::addRT() {
  if (SceneSeting* registry = SceneSeting::Instance()) RTime += UseLayersOf(registry->allNodeR);
}

void ManagerGame::addWT() {
  if (SceneSeting* registry = SceneSeting::Instance()) RTime += UseLayersOf(registry->allNodeW);
}

// addRT and addWT add to RTime, so it is zeroed first or a repeated call would count the layers
// twice. Two reflector uses and three weaver uses give 5.
void ManagerGame::CreatorAddRTORWT() {
  RTime = 0;
  SceneSeting* registry = SceneSeting::Instance();
  if (!registry) return;
  if (registry->hasReflector) addRT();
  if (registry->hasWeaver) addWT();
}

void ManagerGame::ShowFirstLost() {
  if (!world().ExistsTag(tags::kArrow) || !isFirstLost) return;
  for (eng::GameObject* arrow : world().FindAllWithTag(tags::kArrow)) eng::World::SendMessage(*arrow, "ShowLostTeach");
}

// Removes the old ripples, restores the nodes and returns the stage to START. Timers, distances
// and the arming flag are cleared before the level name is checked, so they are reset even when no
// level is loaded.
void ManagerGame::ReloadLevel() {
  nodeIsPlay = 0;
  judgeTimer = 0;
  DisReset();
  pickWavePrepare = false;
  ShowFirstLost();
  PanelGame* hud = PanelGame::Instance();
  if (hud) hud->isPlayings = false;
  if (currentLevelName.empty()) return;
  // Stays true until waitResetUT clears it 0.3 seconds later.
  resetUseT = true;
  RTime = 0;
  SceneSeting* registry = SceneSeting::Instance();
  if (registry) {
    for (const eng::ObjectRef& bad : registry->allBadNode) {
      if (!bad) continue;
      SetTriggerEnabled(*bad, true);
      bad->SetActive(true);
    }
  }
  for (eng::GameObject* ripple : world().FindAllWithTag(tags::kNodeWave)) world().Destroy(ripple);
  // Must come before SetGameStage, as it tests the stage being left. A reload from another stage
  // does not free the lock here.
  if (stage == GameStage::START) picked = false;
  judging = false;
  SetGameStage(GameStage::START);
  StartRoutine(waitResetUT());
  Invoke("ReloadTextReset", 1);
  if (registry) {
    ResetEach<NodeReflector>(registry->allNodeR, [](NodeReflector& r) { r.resetReflectorDis(); });
    ResetEach<NodeWeaver>(registry->allNodeW, [](NodeWeaver& w) { w.resetReflectorDis(); });
    ResetEach<NodeMuffler>(registry->allNodeM, [](NodeMuffler& m) { m.ResetMuffler(); });
    registry->SetAllNodeCollider();
  }
  if (hud) hud->isReseting = false;
  PoseFingers();
  // The editor leaves before the trigger records are cleared, so what the nodes recorded is kept.
  if (EditorMode) {
    if (PanelCreator* board = PanelCreator::Instance()) board->ResetIsPlaying();
    return;
  }
  ReloadAllNodeGetTrigger();
}

void ManagerGame::PoseFingers() {
  SceneSeting* registry = SceneSeting::Instance();
  if (!registry) return;
  for (const eng::ObjectRef& arrow : registry->allFinger) {
    if (!arrow) continue;
    // The cast tests every component, so classes derived from MovableNodeFinger are found as well.
    // Fingers that can move their target keep their present animation.
    for (const auto& component : arrow->components()) {
      auto* finger = dynamic_cast<MovableNodeFinger*>(component.get());
      if (!finger || finger->CanMoveTarget()) continue;
      PlayFromStart(arrow->GetComponent<eng::Animator>(),
                    finger->IsTouch() ? states::kFingerTouchStandby : states::kFingerToStandby);
    }
  }
}

// Called by name one second after a reload. It hides only the label of a text marked as done, and
// the object itself stays.
void ManagerGame::ReloadTextReset() {
  for (std::string_view tag : {tags::kSpecialTouchText, tags::kNormalTouchText, tags::kFailGroupTouchText,
                               tags::kNormalWinText, tags::kPerfectWinText, tags::kOnLevelLoadText, tags::kFailText,
                               tags::kStandbyText}) {
    for (eng::GameObject* text : world().FindAllWithTag(tag)) {
      auto* mark = text->GetComponent<TextManage>();
      auto* label = text->GetComponent<eng::UiText>();
      if (mark && label && mark->GetIsDestroy()) label->enabled = false;
    }
  }
}

eng::Routine ManagerGame::waitResetUT() {
  co_await eng::Wait(0.3);
  resetUseT = false;
}

// Empties the trigger times and node numbers so a new attempt records afresh. rightTimes is not
// touched.
void ManagerGame::ReloadAllNodeGetTrigger() {
  SceneSeting* registry = SceneSeting::Instance();
  if (!registry) return;
  for (const eng::ObjectRef& node : registry->allNode) {
    if (!node) continue;
    if (auto* record = node->GetComponent<NewTouch>()) {
      record->getTriggerTime.clear();
      record->nodeNum.clear();
    }
  }
}

void ManagerGame::LevelLoadText() {
  for (eng::GameObject* text : world().FindAllWithTag(tags::kOnLevelLoadText)) StartRoutine(waitTextShow(text));
}

eng::Routine ManagerGame::waitTextShow(eng::ObjectRef text) {
  co_await eng::Wait(0.8);
  ManagerUI* ui = ManagerUI::Instance();
  // The text is held as a reference that tests false once the object is destroyed, so one that
  // vanished during the wait gets no message.
  if (text && ui && ui->isFristTimeGameIn) eng::World::SendMessage(*text, "TextShow");
}

}  // namespace game
