#pragma once
#include <vector>

namespace game {

// What a sound node expects of an attempt and what the attempt recorded: times on the attempt
// clock (seconds since the attempt's first hit) and order numbers.
struct HitRecord {
  std::vector<float> rightTimes;
  std::vector<float> getTriggerTime;
  std::vector<int> rightNodeNum;
  std::vector<int> nodeNum;
};

}  // namespace game
