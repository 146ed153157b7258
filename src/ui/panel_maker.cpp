/*
 * Instantiates a slot's template under the given parent and records the slot when nothing could be
 * built.
 */
#include "ui/panel_maker.h"

#include "platform/log.h"
#include "platform/world.h"

namespace game {

eng::GameObject* PanelMaker::Make(eng::World& world, const eng::TemplateRef& source, std::string_view slot,
                                  eng::GameObject* parent) {
  if (failed_.contains(slot)) return nullptr;
  eng::GameObject* panel = source.empty() ? nullptr : world.Instantiate(source.name, parent);
  if (panel) return panel;
  // Failure is kept by slot, so setting a template later does not revive a failed slot.
  failed_.emplace(slot);
  eng::LogWarning(owner_ + ": the panel " + std::string(slot) +
                  (source.empty() ? " has no template yet" : " cannot be made from template " + source.name) +
                  "; it is not shown");
  return nullptr;
}

}  // namespace game
