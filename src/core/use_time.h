#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/physics/collider.h"

namespace game {

// The use layers of a layered node: "NodeNo1" carries UseTime, "NodeNo1/NodeNo2" UseTime2,
// "NodeNo1/NodeNo2/NodeNo3" UseTime3, each beside the node kind's component. A layer opens
// when a ripple it admits brings its count down; opening switches its collider off, shows the
// opening on the node's root and arms the next layer with that ripple, which the next layer
// then ignores. A restart closes every layer again.
class UseLayer : public eng::Component {
 public:
  int useTime = 1;               // hits still needed before the layer opens
  eng::ObjectRef child;          // the next layer object; none on the node's last layer
  eng::Handle<eng::Collider> c;  // layers 2 and 3: the ripple that opened the layer above
  eng::ObjectRef rootTransform;  // the node's root, taken at the first frame

  int layer() const { return layer_; }

  void OnFirstFrame() override;
  void OnTriggerEnter(const eng::Contact& contact) override;
  void Step() override;  // the reset window of a restart

  void OnRippleHit(eng::GameObject& ripple, eng::Component* rippleCollider);
  // Arms this layer with the ripple that opened the layer above.
  void addC(eng::Collider* opener);
  void resetUseTime();

 protected:
  explicit UseLayer(int layer) : layer_(layer) {}

 private:
  void Open(eng::GameObject& ripple, eng::Component* rippleCollider, bool showOpening);
  int LayersFromHere() const;
  const int layer_;
};

class UseTime : public UseLayer {
 public:
  UseTime() : UseLayer(1) {}
  float touchTime = 0;  // hold time of a creator drag

  // The node's pointer handling in the creator, and the drag of a movable layered node in play.
  void OnPress(const eng::PointerEvent& event) override;
  void OnDrag(const eng::PointerEvent& event) override;
  void OnRelease(const eng::PointerEvent& event) override;

 private:
  void CreatorDrag(const eng::PointerEvent& event);
  void PlayDrag(const eng::PointerEvent& event);
  void RedrawGhostLine();
};

class UseTime2 : public UseLayer {
 public:
  UseTime2() : UseLayer(2) {}
};

class UseTime3 : public UseLayer {
 public:
  UseTime3() : UseLayer(3) {}
};

// Which use layer an object is, by the layer component it carries (0: none).
int UseLayerOf(const eng::GameObject& object);

// The ripple recorded by a second or third layer (none on other objects).
eng::Collider* OpeningRippleOf(const eng::GameObject& layer);

}  // namespace game
