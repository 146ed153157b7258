#pragma once
#include "platform/component.h"
#include "platform/handle.h"

namespace eng {
class World;
}

namespace Tavi {

// The SDK callback component on the persistent object "TAVICallbackBridge".
class MessageCenter : public eng::Component {
 public:
  // Creates the object (kept across scene loads) and the component on first use in a world.
  static MessageCenter& Instance(eng::World& world);
  void Init();

 private:
  static inline eng::Handle<MessageCenter> instance_;
};

}  // namespace Tavi
