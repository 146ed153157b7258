#include "creator/creator_can_move.h"

#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/render/line_renderer.h"

namespace game {

namespace {

void SetLine(eng::GameObject* line, eng::Vec3 from, eng::Vec3 to) {
  if (!line) return;
  auto* renderer = line->GetComponent<eng::LineRenderer>();
  if (!renderer) return;
  renderer->SetPositions({from, to});
}

}  // namespace

void CreatorCanMove::LineToChild(eng::Vec3 to, eng::GameObject* line) { SetLine(line, object().position(), to); }

void CreatorCanMove::ReloadLineToChild(eng::Vec3 to, eng::GameObject* line) { SetLine(line, object().position(), to); }

RS_REGISTER_COMPONENT(CreatorCanMove, "CreatorCanMove") {}

}  // namespace game
