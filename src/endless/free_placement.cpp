/*
 * Builds a stage by drawing whole-number points over the field and repairing the result.
 * BuildNewStage resets the counters and draws the ripple point first, because node draws avoid it.
 * CheckNodeDis then alternates between removing overlaps and redrawing as many nodes as were
 * removed, adds a sound node if none is left, and finally moves the ripple point until
 * RippleStandsClear accepts it. The kind counters steer the later rolls, so placing and removing
 * nodes must both keep them up to date.
 */
#include "endless/free_placement.h"

#include <algorithm>
#include <cmath>

#include "core/all_node_template.h"
#include "core/data_names.h"
#include "creator/get_node_use_time.h"
#include "endless/draws.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {

// Nodes stand on the field's plane; their depth is only drawing order.
float PlaneDistance(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The tag may sit on the node itself or on its child at kNodeNo1, so both are looked at.
bool IsReflector(const eng::GameObject& node) {
  if (node.CompareTag(tags::kNodeReflector)) return true;
  const eng::GameObject* first = node.Find(paths::kNodeNo1);
  return first && first->CompareTag(tags::kNodeReflector);
}

}  // namespace

void FreePlacement::BuildNewStage() {
  nodeNum = reflectorNum = mufflerNum = wuxianRer = 0;
  mufflerNodes.clear();
  allNodeNum = RandomDraw(2, 11);
  DrawRipplePoint();
  CheckNodeDis(allNodeNum);
}

void FreePlacement::DrawRipplePoint() {
  // x is drawn in a statement of its own because C++ leaves the evaluation order of call arguments
  // open; two draws inside one call could swap x and y. The upper bounds are exclusive, giving x
  // -9 to 8 and y -5 to 4.
  const int x = RandomDraw(-9, 9);
  SetRipplePoint(static_cast<float>(x), static_cast<float>(RandomDraw(-5, 5)));
}

// A removed node is replaced by a fresh draw, not by the same kind, and that draw may place
// nothing. The sound node check has to wait until the passes end, since a pass can remove the last
// one.
void FreePlacement::CheckNodeDis(int nodeN) {
  DrawNodes(nodeN);
  for (int pass = 1;; ++pass) {
    badNode = RemoveOverlaps();
    // At the bound the pass still took out every overlap; only the redraw is given up.
    if (badNode == 0 || pass == kMostPasses) break;
    DrawNodes(badNode);
  }
  if (nodeNum <= 0) IfNodeNumZero();
  CheckLumoPos();
  ScheduleShow();
}

void FreePlacement::DrawNodes(int nodeN) {
  for (int i = 0; i < nodeN; ++i) {
    for (int tries = 0; tries < kMostRedraws; ++tries) {
      const int x = RandomDraw(-10, 10);
      nodeTransX = static_cast<float>(x);
      nodeTransY = static_cast<float>(RandomDraw(-6, 6));
      nodeTrans = {nodeTransX, nodeTransY, 0};
      // Ripple and node points are whole numbers, so closer than 1 means the very same point.
      // After 64 such draws this node is skipped and the stage has one fewer.
      if (PlaneDistance(nodeTrans, lumoTrans) >= 1) {
        RollNodeType(nodeTrans);
        break;
      }
    }
  }
}

// Rolls 1 to 7 of 10 make a sound node. Rolls 8 to 10 go to the mixed kinds, or place nothing when
// the generator does not mix, so a stage can hold fewer nodes than allNodeNum.
void FreePlacement::RollNodeType(eng::Vec3 position) {
  const int roll = RandomDraw(1, 11);
  if (roll <= 7) {
    if (PlaceSoundNode(position)) nodeNum += 1;
  } else if (mixesKinds_) {
    RollMixedKind(position);
  }
}

void FreePlacement::RollMixedKind(eng::Vec3 position) {
  AllNodeTemplate* bank = AllNodeTemplate::Instance();
  if (!bank) return;
  const int kind = RandomDraw(1, 4);
  // Kinds 1 and 2 ask for a muffler, 3 for a reflector. A kind already at its limit places
  // nothing; there is no second roll.
  if (kind <= 2) {
    if (mufflerNum > 0) return;
    if (eng::GameObject* muffler = PlaceNode(bank->nodeMuffler, position)) {
      mufflerNodes.emplace_back(muffler);
      mufflerNum += 1;
    }
    return;
  }
  if (reflectorNum >= 3) return;
  // Only the first reflector of a stage is unlimited, and wuxianRer is never lowered, so a stage
  // never holds two unlimited reflectors, which would pass ripples back and forth for ever.
  const eng::TemplateRef* source = &bank->nodeReflector;
  if (wuxianRer > 0) {
    const int layers = RandomDraw(1, 4);
    source = layers == 1 ? &bank->no1nodeReflector : (layers == 2 ? &bank->no2nodeReflector : &bank->no3nodeReflector);
  } else {
    // Raised before the node is made, so even a failed placement uses up the one unlimited
    // reflector.
    wuxianRer += 1;
  }
  if (PlaceNode(*source, position)) reflectorNum += 1;
}

// The earlier node of a pair stays. With nodes at (2,3), (5,1) and (2,3) the third goes and the
// result is 1. After an erase j stays put, because the next node has moved into its place. Empty
// references behind a live node are erased and counted too.
int FreePlacement::RemoveOverlaps() {
  int removed = 0;
  for (std::size_t i = 0; i < randAllNode.size(); ++i) {
    if (!randAllNode[i]) continue;
    std::size_t j = i + 1;
    while (j < randAllNode.size()) {
      eng::GameObject* later = randAllNode[j].get();
      if (later && PlaneDistance(randAllNode[i]->position(), later->position()) >= 1) {
        ++j;
        continue;
      }
      if (later) TakeOut(*later);
      randAllNode.erase(randAllNode.begin() + static_cast<std::ptrdiff_t>(j));
      ++removed;
    }
  }
  return removed;
}

// Lowering the counter lets a redraw place that kind again, and a nodeNum of 0 is what calls for
// the fallback sound node. The caller erases the entry in randAllNode. Destroy comes last because
// the descriptor and the list comparison still need the node.
void FreePlacement::TakeOut(eng::GameObject& node) {
  tempBadgo = &node;
  const auto* descriptor = node.GetComponent<GetNodeUseTime>();
  const std::string type = descriptor ? descriptor->type : std::string();
  if (type == "Normal") {
    nodeNum -= 1;
  } else if (type == "Reflector") {
    reflectorNum -= 1;
  } else if (type == "Muffler") {
    mufflerNum -= 1;
    // The muffler list must lose it too: the ripple check reads every muffler's position.
    std::erase_if(mufflerNodes, [&](const eng::ObjectRef& m) { return m.get() == &node; });
  }
  world().Destroy(&node);
}

bool FreePlacement::IsClearOfNodes(eng::Vec3 point) const {
  return std::none_of(randAllNode.begin(), randAllNode.end(), [&](const eng::ObjectRef& node) {
    return node && PlaneDistance(point, node->position()) < 1;
  });
}

// Checks the point against nodes but not against the ripple; CheckLumoPos runs afterwards and
// moves the ripple if the two meet.
void FreePlacement::IfNodeNumZero() {
  bool found = false;
  for (int tries = 0; tries < kMostRedraws && !found; ++tries) {
    const int x = RandomDraw(-10, 10);
    nodeTrans = {static_cast<float>(x), static_cast<float>(RandomDraw(-6, 6)), 0};
    found = IsClearOfNodes(nodeTrans);
  }
  // The field has 240 points and a stage at most a few dozen nodes: the first free one in
  // reading order always exists.
  for (int y = -6; y < 6 && !found; ++y)
    for (int x = -10; x < 10 && !found; ++x) {
      nodeTrans = {static_cast<float>(x), static_cast<float>(y), 0};
      found = IsClearOfNodes(nodeTrans);
    }
  nodeTransX = nodeTrans.x;
  nodeTransY = nodeTrans.y;
  PlaceSoundNode(nodeTrans);
}

// Three things must hold: no node closer than 1, the nearest node neither muffler nor reflector,
// and no muffler almost as near as the nearest node. With a sound node at distance 3, a muffler at
// 3.5 fails and one at 4 passes. A board without nodes passes.
bool FreePlacement::RippleStandsClear() {
  closeGo = nullptr;
  closestDis = 0;
  for (const eng::ObjectRef& node : randAllNode) {
    if (!node) continue;
    const float distance = PlaneDistance(lumoTrans, node->position());
    if (distance < 1) return false;
    if (!closeGo || distance < closestDis) {
      closeGo = node;
      closestDis = distance;
    }
  }
  if (closeGo && (closeGo->CompareTag(tags::kNodeMuffler) || IsReflector(*closeGo))) return false;
  if (mufflerNum > 0)
    for (const eng::ObjectRef& muffler : mufflerNodes)
      if (muffler && std::fabs(PlaneDistance(lumoTrans, muffler->position()) - closestDis) < 1) return false;
  return true;
}

// After 64 failed tests it scans the ripple's whole range of 180 points row by row. If none
// passes, the ripple stays on the last one scanned, (8,4), and a warning is logged.
void FreePlacement::CheckLumoPos() {
  for (int tries = 0; tries < kMostRedraws; ++tries) {
    if (RippleStandsClear()) return;
    DrawRipplePoint();
  }
  for (int y = -5; y < 5; ++y)
    for (int x = -9; x < 9; ++x) {
      SetRipplePoint(static_cast<float>(x), static_cast<float>(y));
      if (RippleStandsClear()) return;
    }
  eng::LogWarning("no ripple point stands clear of this endless stage's nodes");
}

// The base call sets Active(); this class adds its own Instance() on top.
void RandScene::OnCreate() {
  EndlessGenerator::OnCreate();
  instance_ = this;
}

void RandScene1::OnCreate() {
  EndlessGenerator::OnCreate();
  instance_ = this;
}

RS_REGISTER_COMPONENT(RandScene, "RandScene") {
  // sceneSetting is declared in the base, so its address has a base-class member type; the cast
  // turns it into one of RandScene.
  t.Field("sceneSetting", static_cast<eng::TemplateRef RandScene::*>(&RandScene::sceneSetting));
  t.Method("AllReadyToShow", static_cast<void (RandScene::*)()>(&RandScene::AllReadyToShow));
}

RS_REGISTER_COMPONENT(RandScene1, "RandScene1") {
  t.Field("sceneSetting", static_cast<eng::TemplateRef RandScene1::*>(&RandScene1::sceneSetting));
  t.Method("AllReadyToShow", static_cast<void (RandScene1::*)()>(&RandScene1::AllReadyToShow));
}

}  // namespace game
