#include "core/layer_family.h"

#include "core/data_names.h"
#include "core/use_time.h"

namespace game {

NodeLayers LayersOfNode(eng::GameObject& layer) {
  // Deeper layers sit below their first layer: climb to it, then read the family down.
  eng::GameObject* first = &layer;
  for (int steps = 0; first && steps < 2 && UseLayerOf(*first) > 1; ++steps) first = first->parent();
  if (!first || !first->GetComponent<UseTime>()) return {};
  NodeLayers layers;
  layers.first = first;
  layers.second = first->Find(paths::kSecondLayerFromFirst);
  layers.third = first->Find(paths::kThirdLayerFromFirst);
  return layers;
}

}  // namespace game
