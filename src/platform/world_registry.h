#pragma once
#include <cstdint>

namespace eng {

class World;

namespace detail {

// Live worlds by number, and the stack of current ones. A handle carries its world's number,
// so it resolves in its own world whatever is current. Numbers of destroyed worlds are reused;
// that is safe because object and component serials never are. Main thread only.
uint32_t RegisterWorld(World& world);  // also makes it the current world
// Forgets the world and takes it out of the current stack wherever it sits there.
void UnregisterWorld(uint32_t number);
World* LiveWorld(uint32_t number);
// The live world made last; nullptr when none is alive.
World* CurrentWorld();

}  // namespace detail
}  // namespace eng
