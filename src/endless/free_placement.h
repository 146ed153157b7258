#pragma once
#include <vector>

#include "endless/endless_generator.h"

namespace game {

// The two generators that place nodes freely over the field instead of from pools: they draw a
// node count and every position, take out overlapping nodes and draw again, make sure a sound
// node exists and move the ripple point until it stands clear. RandScene mixes kinds (at most
// one muffler, up to three reflectors of which only the first is unlimited); RandScene1 places
// sound nodes only.
class FreePlacement : public EndlessGenerator {
 public:
  int allNodeNum = 0;                 // node draws of the new stage, 2..10
  float nodeTransX = 0, nodeTransY = 0;
  eng::Vec3 nodeTrans;                // the node point drawn last
  int nodeNum = 0;                    // sound nodes placed by the kind roll
  int reflectorNum = 0;               // at most 3
  int mufflerNum = 0;                 // at most 1
  int wuxianRer = 0;                  // an unlimited reflector has been placed; never lowered
  std::vector<eng::ObjectRef> mufflerNodes;
  int badNode = 0;                    // nodes the current overlap pass took out
  eng::ObjectRef tempBadgo;
  float closestDis = 0;
  eng::ObjectRef closeGo;
  bool oneOut = false;

  // A draw that finds no point, or a pass that keeps finding overlaps, gives up after this
  // many tries: a scripted source could otherwise keep answering the same point for ever.
  static constexpr int kMostRedraws = 64;
  static constexpr int kMostPasses = 64;

  void CheckNodeDis(int nodeN);
  void IfNodeNumZero();
  void CheckLumoPos();

 protected:
  explicit FreePlacement(bool mixesKinds) : mixesKinds_(mixesKinds) {}
  void BuildNewStage() override;
  void RollNodeType(eng::Vec3 position);

 private:
  const bool mixesKinds_;
  void DrawNodes(int nodeN);
  void RollMixedKind(eng::Vec3 position);
  void DrawRipplePoint();
  // Takes out the later node of every pair closer than 1; the number taken out.
  int RemoveOverlaps();
  void TakeOut(eng::GameObject& node);
  bool RippleStandsClear();
  bool IsClearOfNodes(eng::Vec3 point) const;
};

class RandScene : public FreePlacement {
 public:
  RandScene() : FreePlacement(true) {}
  static RandScene* Instance() { return instance_.get(); }
  void OnCreate() override;

 private:
  static inline eng::Handle<RandScene> instance_;
};

class RandScene1 : public FreePlacement {
 public:
  RandScene1() : FreePlacement(false) {}
  static RandScene1* Instance() { return instance_.get(); }
  void OnCreate() override;

 private:
  static inline eng::Handle<RandScene1> instance_;
};

}  // namespace game
