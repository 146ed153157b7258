#pragma once
#include "platform/component.h"
#include "platform/handle.h"

namespace game {

// An anchor point of a hand-built stage (tag "Anchor"): a movable node that stays within its
// trigger is pulled onto it, unless another anchor is nearer or the node sits exactly on
// another anchor, and is bound while it stays exactly there.
class Anchor : public eng::Component {
 public:
  eng::ObjectRef boundNode;  // the node bound here
  float dis = 0;
  float nearestDis = 0;
  bool haveEqual = false;    // the node sits exactly on another anchor
  bool xifu = true;          // this anchor may pull the node

  void OnTriggerStay(const eng::Contact& contact) override;
  void CheckOtherAnchor(eng::GameObject& node);
};

}  // namespace game
