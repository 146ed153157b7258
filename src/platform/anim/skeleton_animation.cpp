/*
 * Plays one looping controller state on the objects below a figure. On creation Bind loads the
 * controller, picks the state and finds one bone per track, noting its rest pose. Step then moves
 * the time on, and ApplyPose writes the sampled values to the bones. If binding fails, pose_ stays
 * null and no bone is touched.
 */
#include "platform/anim/skeleton_animation.h"

#include <cmath>

#include "platform/anim/animator_system.h"
#include "platform/anim/track_sampling.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/world.h"

RS_REGISTER_COMPONENT(eng::SkeletonAnimation, "SkeletonAnimation") {
  t.Field("controller", &eng::SkeletonAnimation::controller);
  t.Field("state", &eng::SkeletonAnimation::state);
  t.Field("playing", &eng::SkeletonAnimation::playing);
  t.Field("speed", &eng::SkeletonAnimation::speed);
}

namespace eng {
namespace {

// An empty name takes the first layer's entry state. A given name is searched layer by layer, and
// the first match wins.
const AnimState* FindPose(const AnimationController& controller, const std::string& state) {
  for (const AnimLayer& layer : controller.layers) {
    if (state.empty()) return layer.states.empty() ? nullptr : &layer.states[static_cast<size_t>(layer.entryState)];
    if (int i = layer.FindState(state); i >= 0) return &layer.states[static_cast<size_t>(i)];
  }
  return nullptr;
}

}  // namespace

void SkeletonAnimation::OnCreate() {
  // Bind can fail with a state picked and some bones already gathered, so all of it is dropped.
  if (!Bind()) {
    controller_.reset();
    pose_ = nullptr;
    bones_.clear();
    return;
  }
  if (playing) ApplyPose();
}

bool SkeletonAnimation::Bind() {
  const std::string owner = "skeleton on " + object().name();
  if (!std::isfinite(speed) || speed < 0) {
    LogError(owner + ": refused speed " + std::to_string(speed) + ", using 1");
    speed = 1;
  }
  if (controller.empty()) {
    LogError(owner + ": names no controller; the figure stays at rest");
    return false;
  }
  auto* system = world().GetSystem<AnimatorSystem>();
  if (!system) {
    LogError(owner + ": the world has no AnimatorSystem to load " + controller.name);
    return false;
  }
  controller_ = system->controllers().Get(world(), controller.name);
  if (!controller_) return false;  // the library has logged it
  pose_ = FindPose(*controller_, state);
  if (!pose_) {
    LogError(owner + ": " + controller.name + " has no state \"" + state + "\"");
    return false;
  }
  if (!pose_->loop) {
    LogError(owner + ": the state " + pose_->name + " of " + controller.name + " does not loop");
    return false;
  }
  // No bone is moved until this loop is done, so two tracks on one bone, such as position and
  // scale, note the same rest pose.
  for (const AnimTrack& track : pose_->tracks) {
    const bool transform = track.property == AnimProperty::LocalPosition || track.property == AnimProperty::LocalScale;
    GameObject* bone = track.path.empty() ? nullptr : object().Find(track.path);
    if (!transform || !bone) {
      LogError(owner + ": the state " + pose_->name + " of " + controller.name +
               (transform ? " names no bone at \"" + track.path + "\"" : " drives more than bone positions and scales"));
      return false;
    }
    bones_.push_back({bone, bone->localPosition(), bone->localScale()});
  }
  return true;
}

void SkeletonAnimation::SetPlaying(bool on) {
  // A repeated start returns here and does not jump back to the loop's beginning.
  if (on == playing) return;
  playing = on;
  time_ = 0;
  if (!pose_) return;
  if (on) ApplyPose();
  else RestoreRestPose();
}

void SkeletonAnimation::Step() {
  if (!IsPlaying()) return;
  // The stored time is wrapped at each step: with a length of 1.5, time 1.4 plus 0.2 becomes 0.1.
  time_ = StateSampleTime(*pose_, time_ + world().time().deltaTime * speed * pose_->speed);
  ApplyPose();
}

void SkeletonAnimation::ApplyPose() {
  for (size_t i = 0; i < bones_.size(); ++i) {
    GameObject* bone = bones_[i].object.get();
    // A bone that is gone is skipped but keeps its slot, so bones_[i] still belongs to tracks[i].
    if (!bone) continue;
    const AnimTrack& track = pose_->tracks[i];
    auto v = SampleTrack(track, time_);
    if (track.property == AnimProperty::LocalPosition) bone->SetLocalPosition({v[0], v[1], v[2]});
    else bone->SetLocalScale({v[0], v[1], v[2]});
  }
}

void SkeletonAnimation::RestoreRestPose() {
  for (const Bone& bone : bones_) {
    if (GameObject* o = bone.object.get()) {
      o->SetLocalPosition(bone.restPosition);
      o->SetLocalScale(bone.restScale);
    }
  }
}

}  // namespace eng
