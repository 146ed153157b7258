#pragma once
#include "platform/component.h"
#include "platform/handle.h"

namespace game {

// Every ripple: the player's (tag "NodeWave"), those emitted by reflectors and weavers, and the
// endless mode's demonstration ripple (tag "RandLumo"). It grows every frame, numbers the sound
// nodes it reaches, and asks for the verdict when the last player ripple has left the view.
class NodeWave : public eng::Component {
 public:
  float scaleSpeed = 0;   // set by whoever creates the ripple; the growth does not read it
  float scaleCurrent = 0;
  bool bScale = true;
  float tempSpeed = 0;    // scale units per second
  float mufflerTime = 0.3f;
  bool isTouchMuffler = false;

  void SetFrom(eng::GameObject* node) { nodeFrom = node; }
  eng::GameObject* GetFrom() const { return nodeFrom.get(); }
  void SetCanScale(bool can) { bScale = can; }

  void OnFirstFrame() override;  // the ripple's start
  void Step() override;
  void OnTriggerEnter(const eng::Contact& contact) override;

  void OnTouchNode(eng::GameObject& node);
  void touchReflector();
  void touchMuffler();
  void OnFadedOut();

 private:
  eng::ObjectRef nodeFrom;
  bool leftView_ = false;

  void Grow();
  bool HasLeftView() const;
  void LeaveView();
};

}  // namespace game
