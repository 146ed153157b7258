/*
 * Finds a list's scroller by casting each component at the path, because StageScroller is an
 * interface and not itself a component type.
 */
#include "ui/stage_scroller.h"

#include "platform/component.h"
#include "platform/object.h"

namespace game {

StageScroller* ScrollerAt(eng::GameObject* list, std::string_view path) {
  eng::GameObject* at = list ? list->Find(path) : nullptr;
  if (!at) return nullptr;
  for (const auto& component : at->components())
    if (auto* scroller = dynamic_cast<StageScroller*>(component.get())) return scroller;
  return nullptr;
}

}  // namespace game
