/*
 * Collects the stage's nodes once at creation and keeps the state of the running attempt. OnCreate
 * fills the lists by tag or component and joins the node kinds into finAllSceneNode, the list
 * SetNodeRadius later walks. OnFirstFrame sets the resting radius and totals the expected plays.
 * Step runs the clock once fristNodeTrigger is set, and ResetAttempt takes the attempt back to its
 * start without touching the node lists.
 */
#include "core/scene_seting.h"

#include <algorithm>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/new_touch.h"
#include "core/node_t.h"
#include "creator/creator_can_move.h"
#include "creator/get_node_use_time.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/world.h"

namespace game {

namespace {

std::vector<eng::ObjectRef> AllWithTag(const eng::World& world, std::string_view tag) {
  std::vector<eng::ObjectRef> out;
  for (eng::GameObject* o : world.FindAllWithTag(tag)) out.emplace_back(o);
  return out;
}

template <class T>
std::vector<eng::ObjectRef> AllCarrying(const eng::World& world) {
  std::vector<eng::ObjectRef> out;
  for (T* c : world.FindAllOf<T>()) out.emplace_back(&c->object());
  return out;
}

void Append(std::vector<eng::ObjectRef>& to, const std::vector<eng::ObjectRef>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void SceneSeting::OnCreate() {
  // Set before anything else, so Instance() already answers while the loader below runs. A later
  // instance replaces an earlier one.
  instance_ = this;
  eng::World& w = world();
  ManagerGame* manager = ManagerGame::Instance();
  // Without a manager the stage counts as not being in the editor.
  const bool editor = manager && manager->EditorMode;
  // The world names a loading scene before its objects' create hooks run.
  const std::string scene = w.currentSceneName();
  if ((scene == scenes::kEditorToScenes || scene == scenes::kOfficialScene) && !editor) {
    // The loader has to run ahead of the tag queries below, since they find only what is in the
    // world at that moment.
    if (NodeT* loader = LevelLoader()) loader->CreatSceneNode();
  }
  openSceneName = scene;
  if (w.ExistsTag(tags::kNodeReflector)) {
    hasReflector = true;
    allNodeR = AllWithTag(w, tags::kNodeReflector);
  }
  hasMuffler = false;
  allNode = AllWithTag(w, tags::kNodeSound);
  if (w.ExistsTag(tags::kNodeMuffler)) {
    hasMuffler = true;
    allNodeM = AllWithTag(w, tags::kNodeMuffler);
  }
  if (w.ExistsTag(tags::kNodeWeaver)) {
    hasWeaver = true;
    allNodeW = AllWithTag(w, tags::kNodeWeaver);
  }
  const bool hasBadNodes = w.ExistsTag(tags::kBadNode);
  if (hasBadNodes) allBadNode = AllWithTag(w, tags::kBadNode);
  if (w.ExistsTag(tags::kOnLevelLoadText)) hasInText = true;
  if (w.ExistsTag(tags::kArrow)) allFinger = AllWithTag(w, tags::kArrow);
  if (editor) {
    // Everything movable is listed except objects tagged as editor wave or interference.
    for (const eng::ObjectRef& o : AllCarrying<CreatorCanMove>(w))
      if (!o->CompareTag(tags::kEditorWave) && !o->CompareTag(tags::kInterfere)) editorAllNode.push_back(o);
  }
  if (manager && manager->currentLevelName == scenes::kRand && !w.ExistsTag(tags::kPanelCreator))
    randAllNode = AllCarrying<GetNodeUseTime>(w);
  // Joined only after every kind has been collected. The arrows in allFinger stay out, so their
  // colliders are not resized with the nodes. Nodes created after this point are in none of these
  // lists.
  finAllSceneNode = allNode;
  if (hasBadNodes) Append(finAllSceneNode, allBadNode);
  if (hasMuffler) Append(finAllSceneNode, allNodeM);
  if (hasReflector) Append(finAllSceneNode, allNodeR);
  if (hasWeaver) Append(finAllSceneNode, allNodeW);
  allHoleNode = AllCarrying<GetNodeUseTime>(w);
}

void SceneSeting::OnFirstFrame() {
  ManagerGame* manager = ManagerGame::Instance();
  // In the editor the colliders keep the radius they came with.
  if (!(manager && manager->EditorMode)) SetAllNodeCollider();
  for (const eng::ObjectRef& node : allNode) {
    // A reference can be empty by now if its object is gone, hence the test before each use.
    if (!node) continue;
    // Two nodes with 3 and 5 expected times make a count of 8; nodes without a NewTouch add
    // nothing.
    if (auto* record = node->GetComponent<NewTouch>()) nodePlayCount += static_cast<float>(record->rightTimes.size());
  }
  sceneGetNode.clear();
  waveGetNodeDis.clear();
  getWave.clear();
}

void SceneSeting::Step() {
  // Time before the first trigger is not counted, so putWaveTime measures from that trigger and
  // not from the start of the stage.
  if (fristNodeTrigger) putWaveTime += static_cast<float>(world().time().deltaTime);
}

eng::Vec3 SceneSeting::CorrectPoint(eng::Vec3 point) const {
  return eng::Distance(point, preferPoint) <= preferRadius ? preferPoint : point;
}

void SceneSeting::ChangeCollider() { SetNodeRadius(kRippleRadius); }

// Undoes ChangeCollider: nodes go from the small ripple radius of 0.11 back to 0.6.
void SceneSeting::SetAllNodeCollider() { SetNodeRadius(kRestingRadius); }

void SceneSeting::SetNodeRadius(float radius) {
  for (const eng::ObjectRef& node : finAllSceneNode) {
    if (!node) continue;
    // A node carrying both collider types has only its capsule changed, and one with neither is
    // passed over.
    if (auto* capsule = node->GetComponent<eng::CapsuleCollider>()) {
      capsule->SetRadius(radius);
    } else if (auto* sphere = node->GetComponent<eng::SphereCollider>()) {
      sphere->SetRadius(radius);
    }
  }
}

void SceneSeting::RandListenNodeRight(eng::GameObject* node) {
  if (!node) return;
  auto* record = node->GetComponent<NewTouch>();
  if (!record) return;
  // The recorded lists are sorted in place and then copied, so they stay filled afterwards. Hits
  // recorded at 2.5, 0.8 and 1.6 become expected times 0.8, 1.6 and 2.5.
  std::sort(record->getTriggerTime.begin(), record->getTriggerTime.end());
  std::sort(record->nodeNum.begin(), record->nodeNum.end());
  record->rightTimes = record->getTriggerTime;
  record->rightNodeNum = record->nodeNum;
}

// nodePlayCount is left alone, because it describes the stage and is summed only once, at the
// first frame.
void SceneSeting::ResetAttempt() {
  putWaveTime = 0;
  fristNodeTrigger = false;
  sceneNodeNum = 0;
  sceneGetNode.clear();
  waveGetNodeDis.clear();
  getWave.clear();
  waveThroughNum = 0;
}

RS_REGISTER_COMPONENT(SceneSeting, "SceneSeting") {
  // Only these four fields are registered by name; the node lists are gathered anew by OnCreate.
  t.Field("WaveSpeed", &SceneSeting::WaveSpeed);
  t.Field("preferPoint", &SceneSeting::preferPoint);
  t.Field("preferRadius", &SceneSeting::preferRadius);
  t.Field("SceneDegree", &SceneSeting::SceneDegree);
}

}  // namespace game
