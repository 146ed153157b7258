/*
 * Builds a stage of sound nodes from position pools that shrink as they are used. BuildNewStage
 * makes the special rolls and picks a side, which sets the ripple point; RollSpecial then settles
 * the node count, and ChoseMod2 draws that many points through CheckNodeDis1 and RollPos. Because
 * a drawn point leaves its pool, no overlap pass is needed.
 */
#include "endless/rand_mod.h"

#include "core/manager_game.h"
#include "endless/draws.h"
#include "endless/rand_pool.h"
#include "platform/component_type.h"
#include "platform/log.h"

namespace game {

// The order decides when several rolls hit: at 6 nodes, randNum 1 gives 5 even if randAdd1 is 1 as
// well. Counts 3 and 4 are never special, 5 can only grow, and 10 and 11 can only shrink.
SpecialRoll RollSpecialCount(int nodeCount, int randNum, int randDown2, int randAdd1) {
  if (nodeCount >= 6 && randNum == 1) return {nodeCount - 1, true};
  if (nodeCount >= 6 && randDown2 == 1) return {nodeCount - 2, true};
  if (nodeCount >= 5 && nodeCount <= 9 && randAdd1 == 1) return {nodeCount + 1, true};
  return {nodeCount, false};
}

void RandMod::OnCreate() {
  EndlessGenerator::OnCreate();
  instance_ = this;
}

void RandMod::AnnounceStage() {
  const ManagerGame* manager = ManagerGame::Instance();
  const int count = manager ? manager->nodeCount : 0;
  const int level = manager ? manager->randLevel : 0;
  eng::LogDebug("每关开始" + std::to_string(count) + "级数" + std::to_string(level) + "特别" +
               (istheSpc ? "True" : "False"));
}

void RandMod::BuildNewStage() {
  nodeNum = 0;
  // All three rolls are made whatever the node count is, so the number of draws before the side
  // roll stays the same.
  randNum = RandomDraw(1, 11);
  randDown2 = RandomDraw(1, 21);
  randAdd1 = RandomDraw(1, 33);
  rollSide = RandomDraw(1, 4);
  if (rollSide == 3) {
    sides = "mid";
    MidSideMod();
  } else if (rollSide == 2) {
    sides = "right";
    RightSideMod();
  } else {
    sides = "left";
    LeftSideMod();
  }
  RollSpecial();
  ChoseMod2();
}

void RandMod::LeftSideMod() {
  const int x = RandomDraw(-10, -3);
  SetRipplePoint(static_cast<float>(x), static_cast<float>(RandomDraw(-5, 5)));
}

void RandMod::RightSideMod() {
  const int x = RandomDraw(4, 11);
  SetRipplePoint(static_cast<float>(x), static_cast<float>(RandomDraw(-5, 5)));
}

void RandMod::MidSideMod() {
  const int x = RandomDraw(-3, 4);
  SetRipplePoint(static_cast<float>(x), static_cast<float>(RandomDraw(-5, 5)));
}

void RandMod::RollSpecial() {
  const ManagerGame* manager = ManagerGame::Instance();
  const SpecialRoll roll = RollSpecialCount(manager ? manager->nodeCount : 3, randNum, randDown2, randAdd1);
  randNumCount = roll.count;
  istheSpc = roll.special;
}

void RandMod::ChoseMod2() {
  std::string_view side = sides;
  // A count of 3 redraws the ripple in the middle. A count of 4 keeps the ripple on its rolled
  // side but still takes nodes from the middle pool, as when 6 nodes drop to 4. sides itself keeps
  // the rolled side.
  if (randNumCount == 3) MidSideMod();
  if (randNumCount <= 4) side = "mid";
  int remaining = randNumCount;
  while (remaining > 0) {
    // The upper bound is exclusive, so a chunk is smaller than what remains until 1 is left. The
    // loop then relies on a draw with both bounds 1 answering 1, since 0 would never end it.
    const int chunk = RandomDraw(1, remaining);
    CheckNodeDis1(chunk, side);
    remaining -= chunk;
  }
  ScheduleShow();
}

void RandMod::CheckNodeDis1(int nodeN, std::string_view side) {
  for (int i = 0; i < nodeN; ++i) {
    // A point within 1 of the ripple leaves its pool and another is drawn; the pool shrinks
    // with every draw, so this ends even if a source kept answering such points.
    while (RollPos(side)) {
      if (eng::Distance(lumoTrans, nodePos) >= 1) {
        RollNodeType(nodePos);
        break;
      }
    }
  }
}

// The point is erased from the shared pool even if the caller then rejects it for being too near
// the ripple. When the pool runs out, the stage ends up with fewer nodes than asked.
bool RandMod::RollPos(std::string_view side) {
  RandPool* pools = RandPool::Instance();
  std::vector<eng::Vec3>* pool = pools ? pools->PoolFor(side) : nullptr;
  if (!pool || pool->empty()) return false;
  rollPos = RandomDraw(0, static_cast<int>(pool->size()));
  nodePos = (*pool)[static_cast<std::size_t>(rollPos)];
  pool->erase(pool->begin() + rollPos);
  return true;
}

void RandMod::RollNodeType(eng::Vec3 position) {
  if (PlaceSoundNode(position)) nodeNum += 1;
}

RS_REGISTER_COMPONENT(RandMod, "RandMod") {
  t.Field("sceneSetting", static_cast<eng::TemplateRef RandMod::*>(&RandMod::sceneSetting));
  t.Method("AllReadyToShow", static_cast<void (RandMod::*)()>(&RandMod::AllReadyToShow));
}

}  // namespace game
