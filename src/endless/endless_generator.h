#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace game {

// What every generator of the scene "Rand" shares: the rest of the game reaches the one that
// holds the loaded scene through Active() (the special mark for the verdict and the win panel,
// the stage text for the switch to play, the replayed answer point for the level loader), and
// the replay, the appear step, the notes and the stage text are the same for all of them.
class EndlessGenerator : public eng::Component {
 public:
  // The generator created last; it keeps naming the last one after its scene has gone.
  static EndlessGenerator* Active() { return active_.get(); }

  bool istheSpc = false;              // the stage is special (only a new RandMod stage sets it)
  float lumoTransX = 0, lumoTransY = 0;
  eng::Vec3 lumoTrans;                // the ripple point, the stage's answer point
  eng::Vec3 randPerferPoint;          // the answer point read back from a replayed stage's text
  int dergee = 1;                     // the degree written into the stage's text
  eng::TemplateRef sceneSetting;      // the stage registry's template
  std::vector<eng::ObjectRef> randAllNode;  // the new stage's nodes, in creation order
  bool isShowing = false;             // the appear step has been scheduled

  bool GetIsTheSpc() const { return istheSpc; }
  void SetRandperfectPoint(eng::Vec3 point) { randPerferPoint = point; }
  // Writes the stage as level text from the registry's randAllNode and the demonstration's
  // hits, and hands it to the in-stage panel for a replay.
  void setData();
  // The appear step, run by name 0.1 s after placement: the registry, the answer point, the
  // nodes' appear animations.
  void AllReadyToShow();
  // Note i (1..37, the note bank's order) on a sound node; any other i changes nothing.
  void ChoseAudio(int i, eng::GameObject& node);

  void OnCreate() override;
  void OnFirstFrame() override { StartStage(); }
  void StartStage();

 protected:
  virtual void BuildNewStage() = 0;
  // The log line a stage start writes; only the pool generator has one.
  virtual void AnnounceStage() {}
  void SetRipplePoint(float x, float y);
  // A sound node at the point with a drawn note; appended to randAllNode.
  eng::GameObject* PlaceSoundNode(eng::Vec3 position);
  eng::GameObject* PlaceNode(const eng::TemplateRef& source, eng::Vec3 position);
  void ScheduleShow();

 private:
  static inline eng::Handle<EndlessGenerator> active_;
  void Replay();
  eng::GameObject* MakeRegistry(eng::Vec3 answer);
};

}  // namespace game
