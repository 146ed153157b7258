/*
 * Sets up one playable stage from node specs by registering the node data, joining the scene
 * entries, starting the game and entering the scene, after which tests make ripples and hand them
 * to nodes directly.
 */
#include "support/kind_stage.h"

#include "core/node_parts.h"
#include "platform/physics/collider.h"

namespace game {

namespace core_test {

KindStage::KindStage(const std::vector<NodeSpec>& nodes, const std::string& moreObjects,
                     const std::filesystem::path& prefsFile)
    : game(prefsFile) {
  AddNodeData(game.data);
  std::string objects = NodeEntries(nodes);
  if (!moreObjects.empty()) objects += (objects.empty() ? "" : ",") + moreObjects;
  game.AddStageScene("Stage", {}, 1, false, objects);
  game.StartGame();
  game.Enter("Stage");
  game.run.StepFrames(1);
}

eng::GameObject* KindStage::Ripple(bool demonstration, eng::Vec3 at) {
  return game.world().Instantiate(demonstration ? "DemoRipple" : "Ripple", at);
}

void KindStage::Touch(eng::GameObject& node, eng::GameObject& ripple) {
  const eng::Contact contact{TriggerOf(node), TriggerOf(ripple), &ripple, ripple.world().time().time};
  const auto& components = node.components();
  // The count is read once before the loop, so a component added by a handler is not called for
  // this contact.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) components[i]->OnTriggerEnter(contact);
}

}  // namespace core_test

}  // namespace game
