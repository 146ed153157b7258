#pragma once
#include "core/node_kind.h"
#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"

namespace game {

// The node template bank: the templates from which the level builder, the creator and the
// endless mode make nodes, the stage registry, the answer marker, ghosts and the selection marker.
class AllNodeTemplate : public eng::Component {
 public:
  static AllNodeTemplate* Instance() { return instance_.get(); }

  eng::TemplateRef nodeSound, nodeReflector, nodeMuffler, no1nodeSound, no2nodeSound, no3nodeSound;
  eng::TemplateRef no1nodeReflector, no2nodeReflector, no3nodeReflector, no1nodeMuffler, no2nodeMuffler, no3nodeMuffler;
  eng::TemplateRef Group, SceneSetting, EditorWave, InterfereNode, InterfereReflector, InterfereMuffler;
  eng::TemplateRef Chosed;

  // The node template of a kind with 0 (unlimited) to 3 use layers; nullptr outside that range.
  const eng::TemplateRef* NodeTemplate(NodeKind kind, int useLayers) const;
  // The ghost template of a kind.
  const eng::TemplateRef& GhostTemplate(NodeKind kind) const;

  void OnCreate() override;

 private:
  static inline eng::Handle<AllNodeTemplate> instance_;
};

}  // namespace game
