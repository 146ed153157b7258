#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/routine.h"

namespace game {

// The weaver (tag "NodeWeaver", only in stages built by hand): the reflector's twin that emits
// a fresh ripple from its centre while the incoming ripple goes on. Unlimited on a node's root,
// or one component per use layer; limited uses spend ManagerGame::RTime like a reflector's.
class NodeWeaver : public eng::Component {
 public:
  float relativeSpeed = 0;
  eng::TemplateRef perNodeWave;
  eng::ObjectRef newNodeWave;  // the last ripple this component emitted
  eng::ObjectRef thisGetWave;  // the last ripple that reached this object, its own included
  bool useTimeIsUse = true;
  bool isoklast = true;
  bool te = true;
  bool wuxianW = false;  // the stage holds an unlimited weaver
  std::vector<eng::Handle<NodeWeaver>> otherUTNode;

  void OnFirstFrame() override;
  void OnTriggerEnter(const eng::Contact& contact) override;
  void OnPress(const eng::PointerEvent&) override;
  void OnRelease(const eng::PointerEvent&) override;

  void OnRippleHit(eng::GameObject& ripple);
  void IsUseTimeToDo();
  void checkHaveUT();
  // Marks the farthest node from here 0.01 s later, unless another ripple is still live.
  eng::Routine a();
  void resetReflectorDis();

 private:
  void Emit();
  bool Admits(const eng::GameObject& ripple, int layer) const;
};

}  // namespace game
