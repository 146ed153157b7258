/*
 * Gives an object a looping, linear path mover when data calls addPath; a mover already there
 * keeps its own settings.
 */
#include "core/add_path.h"

#include "platform/anim/path_mover.h"
#include "platform/component_type.h"
#include "platform/object.h"

namespace game {

void AddPath::addPath() {
  if (object().GetComponent<eng::PathMover>()) return;
  auto* path = object().AddComponent<eng::PathMover>();
  path->ease = eng::Ease::Linear;
  path->loops = -1;
  path->yoyo = true;
}

RS_REGISTER_COMPONENT(AddPath, "AddPath") { t.Method("addPath", &AddPath::addPath); }

}  // namespace game
