/*
 * Holds the node templates in one component and picks among them by node kind and, for ordinary
 * nodes, by number of use layers. NodeTemplate returns a pointer so it can answer null, while
 * GhostTemplate returns a reference and has an answer for every kind. Both hand out the
 * component's own fields, so the results are good only while it lives.
 */
#include "core/all_node_template.h"

#include "platform/component_type.h"

namespace game {

void AllNodeTemplate::OnCreate() { instance_ = this; }

const eng::TemplateRef* AllNodeTemplate::NodeTemplate(NodeKind kind, int useLayers) const {
  if (useLayers < 0 || useLayers > 3) return nullptr;
  // Rows are picked by the numeric value of NodeKind, so Sound, Muffler and Reflector must be 0, 1
  // and 2; reordering that enum means reordering these rows. A Muffler with 2 layers gives
  // no2nodeMuffler.
  const eng::TemplateRef* byLayers[3][4] = {
      {&nodeSound, &no1nodeSound, &no2nodeSound, &no3nodeSound},
      {&nodeMuffler, &no1nodeMuffler, &no2nodeMuffler, &no3nodeMuffler},
      {&nodeReflector, &no1nodeReflector, &no2nodeReflector, &no3nodeReflector},
  };
  return byLayers[static_cast<int>(kind)][useLayers];
}

const eng::TemplateRef& AllNodeTemplate::GhostTemplate(NodeKind kind) const {
  switch (kind) {
    case NodeKind::Muffler: return InterfereMuffler;
    case NodeKind::Reflector: return InterfereReflector;
    // Sound leaves the switch for the return below, which also serves as the fallback for a value
    // outside the enum.
    case NodeKind::Sound: break;
  }
  return InterfereNode;
}

RS_REGISTER_COMPONENT(AllNodeTemplate, "AllNodeTemplate") {
  t.Field("nodeSound", &AllNodeTemplate::nodeSound);
  t.Field("nodeReflector", &AllNodeTemplate::nodeReflector);
  t.Field("nodeMuffler", &AllNodeTemplate::nodeMuffler);
  t.Field("no1nodeSound", &AllNodeTemplate::no1nodeSound);
  t.Field("no2nodeSound", &AllNodeTemplate::no2nodeSound);
  t.Field("no3nodeSound", &AllNodeTemplate::no3nodeSound);
  t.Field("no1nodeReflector", &AllNodeTemplate::no1nodeReflector);
  t.Field("no2nodeReflector", &AllNodeTemplate::no2nodeReflector);
  t.Field("no3nodeReflector", &AllNodeTemplate::no3nodeReflector);
  t.Field("no1nodeMuffler", &AllNodeTemplate::no1nodeMuffler);
  t.Field("no2nodeMuffler", &AllNodeTemplate::no2nodeMuffler);
  t.Field("no3nodeMuffler", &AllNodeTemplate::no3nodeMuffler);
  t.Field("Group", &AllNodeTemplate::Group);
  t.Field("SceneSetting", &AllNodeTemplate::SceneSetting);
  t.Field("EditorWave", &AllNodeTemplate::EditorWave);
  t.Field("InterfereNode", &AllNodeTemplate::InterfereNode);
  t.Field("InterfereReflector", &AllNodeTemplate::InterfereReflector);
  t.Field("InterfereMuffler", &AllNodeTemplate::InterfereMuffler);
  t.Field("Chosed", &AllNodeTemplate::Chosed);
}

}  // namespace game
