#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// What a track of an animation state drives on its target object.
enum class AnimProperty {
  LocalPosition,  // "position": [x, y, z]
  LocalScale,     // "scale": [x, y, z]
  Color,          // "color": the first ColorTarget's colour
  Alpha,          // "alpha": the first ColorTarget's alpha, its rgb left alone
  GroupAlpha,     // "groupAlpha": the first AlphaTarget's alpha (canvas groups)
  Anchored,       // "anchored": the first AnchoredTarget's anchored position [x, y]
  Active,         // "active": the object's active flag, stepped rather than blended
};

struct AnimKey {
  float time = 0;
  std::array<float, 4> value{};  // as many components as the property has
};

struct AnimTrack {
  std::string path;  // child path below the animator's object; "" is the object itself
  AnimProperty property = AnimProperty::LocalPosition;
  std::vector<AnimKey> keys;  // at least one, times rising
};

struct AnimEvent {
  float time = 0;
  std::string method;  // a registered method of the animator object's components
};

struct AnimTransition {
  int target = -1;      // state index in the same layer
  bool atEnd = false;   // when the state has played its length; otherwise on the bool below
  std::string parameter;
  bool value = true;
};

struct AnimState {
  std::string name;
  float length = 1;  // seconds at speed 1
  bool loop = false;
  float speed = 1;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;  // sorted by time
  std::vector<AnimTransition> transitions;
  int endTransition = -1;  // index into transitions of the one taken at the end, if any
};

struct AnimLayer {
  std::string name;
  std::vector<AnimState> states;
  int entryState = 0;

  int FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
      if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
  }
};

// A parsed controller file: layers of states, and the bool parameters with their defaults.
struct AnimationController {
  std::vector<AnimLayer> layers;
  std::map<std::string, bool, std::less<>> parameters;
};

}  // namespace eng
