/*
 * Starts the appear animation of each stage node, choosing by component or descriptor where that
 * animation lives.
 */
#include "endless/node_show.h"

#include <array>
#include <string_view>

#include "core/node_muffler.h"
#include "core/node_reflector.h"
#include "core/node_sound.h"
#include "creator/get_node_use_time.h"
#include "endless/data_names.h"
#include "platform/object.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 3> kReflectorLayers = {paths::kLayer1, paths::kLayer2, paths::kLayer3};

void ShowReflector(eng::GameObject& node, int useTime) {
  // A use time of 0 means the animation is on the node itself. Otherwise the first useTime layers
  // play, at most three: 2 plays layers 1 and 2, and 5 plays all three. A layer that is not found
  // is passed over.
  if (useTime == 0) {
    if (auto* reflector = node.GetComponent<NodeReflector>()) reflector->NodeShowAnim();
    return;
  }
  for (int layer = 0; layer < useTime && layer < static_cast<int>(kReflectorLayers.size()); ++layer) {
    eng::GameObject* at = node.Find(kReflectorLayers[static_cast<std::size_t>(layer)]);
    if (auto* reflector = at ? at->GetComponent<NodeReflector>() : nullptr) reflector->NodeShowAnim();
  }
}

}  // namespace

void ShowNodes(const std::vector<eng::ObjectRef>& nodes) {
  for (const eng::ObjectRef& ref : nodes) {
    eng::GameObject* node = ref.get();
    if (!node) continue;
    auto* descriptor = node->GetComponent<GetNodeUseTime>();
    if (auto* sound = node->GetComponent<NodeSound>()) {
      // The sound component is tested first, so it wins whatever the descriptor says. Reflectors
      // are told by descriptor type, as their component may sit on a layer instead of the node.
      sound->NodeShowAnim();
    } else if (descriptor && descriptor->type == "Reflector") {
      ShowReflector(*node, descriptor->useTime);
    } else if (auto* muffler = node->GetComponent<NodeMuffler>()) {
      muffler->NodeShowAnim();
    }
  }
}

}  // namespace game
