#pragma once
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace game {

// The endless mode's position pools (one per load of "Rand"): three lists of 30 points on the
// even grid, x-major, y -4, -2, 0, 2, 4 for each x. A drawn point leaves its list for the rest
// of the scene's life.
class RandPool : public eng::Component {
 public:
  static RandPool* Instance() { return instance_.get(); }

  std::vector<eng::Vec3> rightPool;  // x -1 .. 9: for a ripple on the left
  std::vector<eng::Vec3> leftPool;   // x 1 .. -9: for a ripple on the right
  std::vector<eng::Vec3> midPool;    // x -6 .. 4: for a ripple in the middle, and stages of 3 or 4 nodes

  // The pool drawn for a ripple on this side ("left", "right", "mid"); nullptr for another text.
  std::vector<eng::Vec3>* PoolFor(std::string_view side);

  void OnCreate() override;
  void FillPools();

 private:
  static inline eng::Handle<RandPool> instance_;
};

}  // namespace game
