/*
 * Turns layer names into bits of one 64-bit word, so that LayersMeet can test a pair with two
 * ANDs. A name keeps the bit it was first given.
 */
#include "platform/physics/collision_layers.h"

#include <algorithm>
#include <map>

#include "platform/log.h"

namespace eng::physics {

LayerBits LayerBit(std::string_view name) {
  static std::map<std::string, LayerBits, std::less<>> bits;
  if (auto found = bits.find(name); found != bits.end()) return found->second;
  constexpr size_t kBits = 64;
  if (bits.size() >= kBits - 1)
    LogWarning("trigger layer " + std::string(name) + ": more than 64 layers; it shares a bit with others");
  // The first name gets 1, the third 4; from the 64th on the shift stays at 63.
  LayerBits bit = LayerBits{1} << std::min(bits.size(), kBits - 1);
  bits.emplace(std::string(name), bit);
  return bit;
}

LayerBits LayerMask(const std::vector<std::string>& names) {
  LayerBits mask = 0;
  // An empty list gives 0, which meets nothing.
  for (const std::string& name : names) mask |= name == kEveryLayer ? ~LayerBits{0} : LayerBit(name);
  return mask;
}

}  // namespace eng::physics
