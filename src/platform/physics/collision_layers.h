#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng::physics {

// Trigger layers by name. A collider sits on one layer and names the layers it meets; a pair is
// looked for only when each side meets the other's layer, so pairs that no hook reads (ripple
// against ripple, node against node) are never tested nor reported.
using LayerBits = uint64_t;

// Names every layer in a `meets` list; the default.
inline constexpr std::string_view kEveryLayer = "*";

// The bit of a layer, given in the order names are first seen, process-wide. The 64th and later
// names share the last bit (logged once each), which only costs tests, never misses a contact.
LayerBits LayerBit(std::string_view name);
LayerBits LayerMask(const std::vector<std::string>& names);

inline bool LayersMeet(LayerBits bitA, LayerBits meetsA, LayerBits bitB, LayerBits meetsB) {
  return (meetsA & bitB) != 0 && (meetsB & bitA) != 0;
}

}  // namespace eng::physics
