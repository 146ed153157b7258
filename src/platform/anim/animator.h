#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/animation_controller.h"
#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"

namespace eng {

// Plays a data-defined controller (data/animations/<controller>.json) on its object and the
// objects below it. Each layer has one current state; later layers override earlier ones where
// they drive the same property. The AnimatorSystem advances active animators by the frame's
// game time (phase 6, after tweens), so where both drive one property the animator wins.
//
// - Binding happens on creation, at a first Play before it (a sibling's creation hook), or on
//   SetController: every layer enters its default state at time 0 and that pose applies at once.
// - Non-looping states hold their last pose while their normalized time runs on past 1.
// - Bool transitions are checked at the start of each update, end transitions when a state's
//   time reaches its length; a state entered by a transition starts at time 0 and takes the
//   rest of the frame's time.
// - Deactivation freezes the animator; it resumes where it stood.
class Animator : public Component {
 public:
  ControllerRef controller;
  float speed = 1;

  void SetController(ControllerRef name);
  bool HasController() const { return controller_ != nullptr; }

  // The state becomes current at once, at normalizedTime × length, and the pose applies at
  // once; playing the current state restarts it. Layer −1: the first layer that has the state.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);

  // "" when the layer does not exist.
  const std::string& CurrentStateName(int layer = 0) const;
  // False (with a warning once per name) when no layer has the state at all.
  bool IsInState(std::string_view state, int layer = 0) const;
  // Elapsed / length, not clamped; 0 when the layer does not exist.
  float NormalizedTime(int layer = 0) const;
  // The layer is in `state` and has played it to its end (normalized time above 1).
  bool PlayedThrough(std::string_view state, int layer = 0) const {
    return CurrentStateName(layer) == state && NormalizedTime(layer) > 1;
  }
  bool HasState(std::string_view state) const;

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  // 0 freezes every layer: a state then serves as a table of poses sampled by Play.
  void SetSpeed(float newSpeed);

  void OnCreate() override;

  // Moves every layer on by `dt` seconds of game time, fires events and applies the pose.
  void Advance(double dt);

 private:
  struct LayerRun {
    int state = -1;
    double elapsed = 0;  // seconds of state time since the state began
    uint64_t serial = 0;  // changes whenever a state is entered
  };

  void Bind();
  void Enter(size_t layer, int state, double elapsed);
  void FollowBoolTransitions(size_t layer);
  void AdvanceLayer(size_t layer, double dt);
  // Fires the events of one pass of a state between two local times; false when an event
  // changed the layer's state, which ends the pass.
  bool FireEvents(size_t layer, const AnimState& state, double from, double to, bool reachesEnd);
  void ApplyPose();
  void ApplyTrack(const AnimTrack& track, double time);
  GameObject* TrackTarget(const AnimTrack& track);
  // One warning per distinct message for the life of the animator.
  void WarnOnce(const std::string& message) const;
  // Asked for on any layer or a given one: one warning per name.
  void WarnMissingState(std::string_view state) const;

  std::shared_ptr<const AnimationController> controller_;
  bool bound_ = false;
  bool bindFailed_ = false;
  uint64_t nextSerial_ = 0;
  std::vector<LayerRun> layers_;
  std::map<std::string, bool, std::less<>> bools_;
  std::unordered_map<const AnimTrack*, ObjectRef> targets_;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace eng
