#pragma once
#include <string>

namespace eng {
class GameObject;
class Component;
}

namespace game {

// Which hits a use layer admits, by the layer and the node kind sitting on it.
enum class LayerKind { Reflector, Weaver, SoundOrMuffler };

// What a layer knows about an entering ripple. "Emitted" is the last ripple that the node kind's
// component emitted (reflectors and weavers); "reached" the last ripple that reached a weaver.
struct RippleFacts {
  bool playRipple = false;  // tagged "NodeWave"
  bool demoRipple = false;  // tagged "RandLumo"
  bool openedLayerAbove = false;  // the layer's own `c`
  bool emittedHere = false, emittedByParent = false, emittedByGrandparent = false;
  bool reachedParent = false, reachedGrandparent = false;
};

struct Admission {
  bool admitted = false;
  bool showsOpening = false;  // the root plays the opening state when the layer opens
};

Admission AdmitHit(int layer, LayerKind kind, const RippleFacts& ripple);

// The kind on a layer object and the facts about a ripple that enters it.
LayerKind LayerKindOf(const eng::GameObject& layer);
RippleFacts FactsAbout(const eng::GameObject& layer, const eng::GameObject& ripple, const eng::Component* collider,
                       const eng::Component* openedAbove);

// The state the root plays when a layer opens: it names the layers that were closed before.
std::string_view OpeningStateFor(int layersFromHere);

}  // namespace game
