#pragma once

namespace eng {
class World;
}

namespace game {

// Whether the pointer lies over a UI element that blocks input: on the phones the first
// touch's finger counts, elsewhere the pointer.
bool PointerOverUi(eng::World& world);

}  // namespace game
