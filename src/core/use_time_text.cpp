/*
 * Prints a layered node's use count once, then keeps the text over that node by converting its
 * world position to the screen and from there to the parent's local space. OnFirstFrame moves the
 * label under the canvas if there is one, and Follow measures against whatever parent the label
 * has.
 */
#include "core/use_time_text.h"

#include "core/data_names.h"
#include "core/use_time.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_frame.h"
#include "platform/ui/ui_rect.h"
#include "platform/world.h"

namespace game {

void UseTimeText::OnFirstFrame() {
  auto* layer = Node ? Node->GetComponent<UseLayer>() : nullptr;
  if (utText && layer) utText->text = std::to_string(layer->useTime);
  if (eng::GameObject* canvas = world().FindByName(objects::kCanvas)) object().SetParent(canvas);
}

void UseTimeText::Follow() {
  eng::Camera* camera = eng::Camera::Main();
  auto* rect = object().GetComponent<eng::UiRect>();
  eng::GameObject* parent = object().parent();
  if (!Node || !camera || !rect || !parent) return;
  const auto frame = eng::FrameOf(*parent);
  if (!frame) return;
  // When the conversion gives no point, the label keeps its last position.
  if (const auto local = frame->ScreenToLocal(camera->WorldToScreen(Node->position()))) rect->anchoredPosition = *local;
}

RS_REGISTER_COMPONENT(UseTimeText, "UseTimeText") {
  t.Field("Node", &UseTimeText::Node);
  t.Field("utText", &UseTimeText::utText);
}

}  // namespace game
