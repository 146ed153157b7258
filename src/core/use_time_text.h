#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/ui_text.h"

namespace game {

// A count label placed by scene data over a layered node: it shows the node's use count as the
// stage starts (later uses do not change it) and follows the node on the screen. It moves
// itself under the object named "Canvas"; give its rect centre anchors and a centred pivot.
class UseTimeText : public eng::Component {
 public:
  eng::ObjectRef Node;                // the layer object whose count it shows
  eng::Handle<eng::UiText> utText;    // its text element

  void OnFirstFrame() override;
  void Step() override { Follow(); }
  void Follow();
};

}  // namespace game
