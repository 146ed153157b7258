#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/routine.h"

namespace game {

// The reflector (level kind "lightDefines.Repeater", tag "NodeReflector"): absorbs a ripple
// that reaches it and emits a fresh one from its centre. Unlimited on a node's root, or one
// component per use layer. Each limited use spends one of the attempt's uses
// (ManagerGame::RTime); the last use designates the ripple whose arrival at the farthest node
// ends the attempt.
class NodeReflector : public eng::Component {
 public:
  float relativeSpeed = 0;     // added to the scaleSpeed of the ripples it emits
  eng::TemplateRef perNodeWave;  // emitted in play
  eng::TemplateRef perRandWave;  // emitted for the endless demonstration ripple
  eng::ObjectRef newNodeWave;  // the last ripple this component emitted
  bool useTimeIsUse = true;    // this limited layer has been used in the attempt
  bool isoklast = true;        // latch of the last-use check, until a reload
  bool te = true;              // latch of routine a, until a reload
  bool wuxianR = false;        // the stage holds an unlimited reflector
  float inDelay = 1;           // delay of the intro fade-in
  std::vector<eng::Handle<NodeReflector>> otherUTNode;  // limited layers of other reflectors

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTriggerEnter(const eng::Contact& contact) override;
  void OnPress(const eng::PointerEvent&) override;
  void OnRelease(const eng::PointerEvent&) override;

  void NodeShowAnim();
  void OnRippleHit(eng::GameObject& ripple);
  // One use of a second or third layer.
  void IsUseTimeToDo(eng::GameObject& ripple);
  void checkHaveUT();
  // Marks the farthest node from here 0.03 s later, unless another ripple is still live.
  eng::Routine a();
  void resetReflectorDis();

 private:
  void Emit(const eng::TemplateRef& source);
  bool EmittedOnThisOrAboveLayer(const eng::GameObject& ripple, bool withGrandparent) const;
};

}  // namespace game
