#pragma once
#include "platform/object.h"

namespace game {

// The layer objects of one layered node: "NodeNo1" (with UseTime) and the layers below it.
struct NodeLayers {
  eng::GameObject* first = nullptr;
  eng::GameObject* second = nullptr;
  eng::GameObject* third = nullptr;

  bool Contains(const eng::GameObject* object) const {
    return object && (object == first || object == second || object == third);
  }
};

// The node that a layer object belongs to; all empty for an object that is no layer.
NodeLayers LayersOfNode(eng::GameObject& layer);

// The component of the same kind on the layer above (parent) and the one above that
// (grandparent); nullptr when that object does not carry one.
template <class T>
T* KindOnParentLayer(const eng::GameObject& layer) {
  return layer.parent() ? layer.parent()->GetComponent<T>() : nullptr;
}

template <class T>
T* KindOnGrandparentLayer(const eng::GameObject& layer) {
  eng::GameObject* parent = layer.parent();
  return parent && parent->parent() ? parent->parent()->GetComponent<T>() : nullptr;
}

}  // namespace game
