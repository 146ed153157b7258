#pragma once
#include <string>
#include <string_view>

#include "endless/endless_generator.h"

namespace game {

// The endless generator of the scene "Rand": a ripple point on one side, then 3 to 11 sound
// nodes drawn from the position pools, the count asked by the progression and changed on a
// special stage. Published when created and never cleared.
class RandMod : public EndlessGenerator {
 public:
  static RandMod* Instance() { return instance_.get(); }

  int randNum = 0;       // first special roll, 1..10
  int randDown2 = 0;     // second special roll, 1..20
  int randAdd1 = 0;      // third special roll, 1..32
  int rollSide = 1;      // 1 left, 2 right, 3 middle
  std::string sides;     // "left", "right" or "mid"
  int randNumCount = 0;  // nodes of the new stage
  eng::Vec3 nodePos;     // the pool point drawn last
  int rollPos = 0;       // its index
  int nodeNum = 0;       // nodes created

  void LeftSideMod();
  void RightSideMod();
  void MidSideMod();
  void ChoseMod2();
  void CheckNodeDis1(int nodeN, std::string_view side);
  // Draws a point of the side's pool into nodePos; false (nothing drawn) for another side or an
  // empty pool.
  bool RollPos(std::string_view side);
  void RollNodeType(eng::Vec3 position);

  void OnCreate() override;

 protected:
  void BuildNewStage() override;
  void AnnounceStage() override;

 private:
  static inline eng::Handle<RandMod> instance_;
  void RollSpecial();
};

// The node count of a new stage from the asked count and the three special rolls; the first
// rule that matches makes the stage special.
struct SpecialRoll {
  int count;
  bool special;
};
SpecialRoll RollSpecialCount(int nodeCount, int randNum, int randDown2, int randAdd1);

}  // namespace game
