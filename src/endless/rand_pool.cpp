/*
 * Keeps three lists of 30 candidate points each, filled on creation and handed out by pointer, so
 * that callers remove the points they use from the pool itself.
 */
#include "endless/rand_pool.h"

#include <initializer_list>

#include "platform/component_type.h"

namespace game {

namespace {

std::vector<eng::Vec3> PoolOf(std::initializer_list<int> xs) {
  std::vector<eng::Vec3> pool;
  for (int x : xs)
    for (int y : {-4, -2, 0, 2, 4}) pool.push_back({static_cast<float>(x), static_cast<float>(y), 0});
  return pool;
}

}  // namespace

void RandPool::OnCreate() {
  instance_ = this;
  FillPools();
}

void RandPool::FillPools() {
  rightPool = PoolOf({-1, 1, 3, 5, 7, 9});
  leftPool = PoolOf({1, -1, -3, -5, -7, -9});
  midPool = PoolOf({-6, -4, -2, 0, 2, 4});
}

// The side is the ripple's, and the nodes go opposite: "left" gives the pool reaching from x -1 to
// 9.
std::vector<eng::Vec3>* RandPool::PoolFor(std::string_view side) {
  if (side == "left") return &rightPool;
  if (side == "right") return &leftPool;
  if (side == "mid") return &midPool;
  return nullptr;
}

RS_REGISTER_COMPONENT(RandPool, "RandPool") {}

}  // namespace game
