#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/physics/collider.h"

// The use layers of a layered node: "NodeNo1" carries UseTime, "NodeNo1/NodeNo2" UseTime2,
// "NodeNo1/NodeNo2/NodeNo3" UseTime3, each beside the node kind's component.
class UseTime : public eng::Component {
 public:
  int useTime = 1;             // hits still needed before the layer opens
  eng::ObjectRef child;        // the next layer object; none on the node's last layer
  eng::ObjectRef rootTransform;  // the node's root, taken at the first frame

  void OnFirstFrame() override;
};

class UseTime2 : public eng::Component {
 public:
  int useTime = 1;
  eng::ObjectRef child;
  // The ripple that opened the layer above; this layer ignores it.
  eng::Handle<eng::Collider> c;
  eng::ObjectRef rootTransform;

  void OnFirstFrame() override;
};

class UseTime3 : public eng::Component {
 public:
  int useTime = 1;
  eng::Handle<eng::Collider> c;
  eng::ObjectRef rootTransform;

  void OnFirstFrame() override;
};

// Which use layer an object is, by the layer component it carries (0: none).
int UseLayerOf(const eng::GameObject& object);

// The ripple recorded by a second or third layer (none on other objects).
eng::Collider* OpeningRippleOf(const eng::GameObject& layer);
