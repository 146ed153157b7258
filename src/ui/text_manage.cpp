/*
 * Gathers the removal marks of the object's LevelText components into one flag, which is set if at
 * least one is marked.
 */
#include "ui/text_manage.h"

#include "platform/component_type.h"
#include "platform/object.h"
#include "ui/level_text.h"

namespace game {

void TextManage::OnFirstFrame() {
  isDestroy = false;
  for (LevelText* text : object().GetComponents<LevelText>())
    if (text->isDestroy) isDestroy = true;
}

RS_REGISTER_COMPONENT(TextManage, "TextManage") {}

}  // namespace game
