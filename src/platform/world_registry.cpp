/*
 * Hands out small numbers for worlds and maps them back to pointers, with a vector indexed by
 * number, a list of freed numbers and a stack for the current world. All of it sits in one
 * function-local static, built at first use.
 */
#include "platform/world_registry.h"

#include <algorithm>
#include <vector>

namespace eng::detail {
namespace {

struct Registry {
  std::vector<World*> byNumber;
  std::vector<uint32_t> freeNumbers;
  std::vector<World*> currentStack;  // creation order; the last is current
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

uint32_t RegisterWorld(World& world) {
  Registry& r = TheRegistry();
  uint32_t number;
  if (!r.freeNumbers.empty()) {
    number = r.freeNumbers.back();
    r.freeNumbers.pop_back();
    r.byNumber[number] = &world;
  } else {
    number = static_cast<uint32_t>(r.byNumber.size());
    r.byNumber.push_back(&world);
  }
  r.currentStack.push_back(&world);
  return number;
}

void UnregisterWorld(uint32_t number) {
  Registry& r = TheRegistry();
  // An unknown or already cleared number returns here, so unregistering twice can't put one number
  // on the free list twice and give it to two worlds.
  if (number >= r.byNumber.size() || !r.byNumber[number]) return;
  World* world = r.byNumber[number];
  r.byNumber[number] = nullptr;
  r.freeNumbers.push_back(number);
  std::erase(r.currentStack, world);
}

World* LiveWorld(uint32_t number) {
  const Registry& r = TheRegistry();
  return number < r.byNumber.size() ? r.byNumber[number] : nullptr;
}

World* CurrentWorld() {
  const Registry& r = TheRegistry();
  return r.currentStack.empty() ? nullptr : r.currentStack.back();
}

}  // namespace eng::detail
