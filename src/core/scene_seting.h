#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace game {

// The per-stage registry (tag "SceneSetting"): the stage's nodes by kind, collected when it is
// created, the answer point and its snap radius, the difficulty, the ripple speed, the attempt
// clock and the running order counter of node hits.
class SceneSeting : public eng::Component {
 public:
  static SceneSeting* Instance() { return instance_.get(); }

  float WaveSpeed = 1;
  std::vector<eng::ObjectRef> allNode;      // sound nodes, tag "NodeSound"
  std::vector<eng::ObjectRef> allNodeM;     // mufflers
  std::vector<eng::ObjectRef> allBadNode;   // bad nodes
  bool hasMuffler = false;
  bool hasReflector = false;
  bool hasWeaver = false;
  std::vector<eng::ObjectRef> allNodeR;     // reflectors
  std::vector<eng::ObjectRef> allNodeW;     // weavers
  std::vector<eng::ObjectRef> allFinger;    // tutorial arrows
  std::vector<eng::ObjectRef> finAllSceneNode;  // every node whose trigger radius is switched
  eng::Vec3 preferPoint;
  float preferRadius = 1;
  bool hasInText = false;
  float putWaveTime = 0;       // the attempt clock
  float nodePlayCount = 0;     // expected note plays of the stage
  bool fristNodeTrigger = false;
  int sceneNodeNum = 0;        // running order number
  std::vector<eng::ObjectRef> sceneGetNode;
  std::vector<float> waveGetNodeDis;
  int waveThroughNum = 0;
  std::vector<eng::ObjectRef> getWave;
  std::vector<eng::ObjectRef> editorAllNode;
  std::vector<eng::ObjectRef> randAllNode;
  bool editorCanSave = false;
  std::string openSceneName;
  int SceneDegree = 1;
  std::vector<eng::ObjectRef> allHoleNode;
  bool canShareTimeline = false;

  static constexpr float kRestingRadius = 0.6f;
  static constexpr float kRippleRadius = 0.11f;

  const std::string& GetOpenSceneName() const { return openSceneName; }
  const std::vector<eng::ObjectRef>& getSceneNode() const { return allNode; }
  const std::vector<eng::ObjectRef>& GetAllHoleNode() const { return allHoleNode; }
  // The answer point when `point` lies within preferRadius of it (3-D, inclusive), else `point`.
  eng::Vec3 CorrectPoint(eng::Vec3 point) const;
  void ChangeCollider();
  void SetAllNodeCollider();
  // Endless mode: the node's recorded hits, sorted, become its expected ones.
  void RandListenNodeRight(eng::GameObject* node);
  // Clock, counter and per-hit lists back to the start of an attempt.
  void ResetAttempt();

  void OnCreate() override;
  void OnFirstFrame() override;
  void Step() override;

 private:
  static inline eng::Handle<SceneSeting> instance_;
  void SetNodeRadius(float radius);
};

}  // namespace game
