/*
 * Runs a controller's layers as independent state machines and writes their poses to the scene.
 * Bind loads the controller and enters each layer's entry state; Play and transitions change
 * states through Enter. Advance takes the layers in order, following bool transitions and then
 * moving time and firing events, and applies the pose once at the end. Event handlers can call
 * back into Play or SetController in the middle of this, so the loops hold the old controller
 * alive and compare it, and the layer's serial, before going on.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animator_system.h"
#include "platform/anim/track_sampling.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/targets.h"
#include "platform/world.h"

RS_REGISTER_COMPONENT(eng::Animator, "Animator") {
  t.Field("controller", &eng::Animator::controller);
  t.Field("speed", &eng::Animator::speed);
}

namespace eng {
namespace {

// Sums of frame times drift by a few ulps; a time this close to a state's end counts as there.
constexpr double kTimeSlack = 1e-9;

// Rounds to the nearest pass end so that drift doesn't delay end events and transitions by a
// frame: with length 0.5, a time of 0.9999999999 becomes 1.0. Times near 0 stay as they are,
// because no pass has ended there.
double SnapToPassEnd(double t, double length) {
  double passes = std::round(t / length);
  return passes >= 1 && std::fabs(t - passes * length) < kTimeSlack ? passes * length : t;
}

// Each loop pass fires its events again; beyond this many passes in one frame the rest is
// skipped rather than stalling the frame.
constexpr int kMaxPassesPerFrame = 64;

const char* PropertyName(AnimProperty p) {
  switch (p) {
    case AnimProperty::LocalPosition: return "position";
    case AnimProperty::LocalScale: return "scale";
    case AnimProperty::Color: return "color";
    case AnimProperty::Alpha: return "alpha";
    case AnimProperty::GroupAlpha: return "groupAlpha";
    case AnimProperty::Anchored: return "anchored";
    case AnimProperty::Active: return "active";
  }
  return "?";
}

}  // namespace

// A sibling created before it may already play it in its own creation hook.
void Animator::OnCreate() {
  // A second Bind would put the layers back in their entry states and undo that Play.
  if (!bound_) Bind();
}

void Animator::SetController(ControllerRef name) {
  controller = std::move(name);
  Bind();
}

void Animator::Bind() {
  // Set even if loading fails below, so a later Play doesn't try the load again.
  bound_ = true;
  controller_.reset();
  bindFailed_ = false;
  layers_.clear();
  bools_.clear();
  // The keys are addresses of tracks inside the old controller, so they must not outlive it.
  targets_.clear();
  // `speed` is a public field and can be written without SetSpeed's check.
  if (!std::isfinite(speed) || speed < 0) {
    LogError("animator on " + object().name() + ": refused speed " + std::to_string(speed) + ", using 1");
    speed = 1;
  }
  if (controller.empty()) return;
  auto* system = world().GetSystem<AnimatorSystem>();
  if (!system) {
    LogError("animator on " + object().name() + ": the world has no AnimatorSystem to load " + controller.name);
    bindFailed_ = true;
    return;
  }
  controller_ = system->controllers().Get(world(), controller.name);
  if (!controller_) {
    bindFailed_ = true;  // already logged by the library
    return;
  }
  bools_ = controller_->parameters;
  layers_.resize(controller_->layers.size());
  // All layers need a valid state before ApplyPose, which uses it as an index; a fresh LayerRun
  // has -1.
  for (size_t i = 0; i < layers_.size(); ++i) Enter(i, controller_->layers[i].entryState, 0);
  ApplyPose();
}

void Animator::WarnOnce(const std::string& message) const {
  // The message text is the key, and the set survives a rebind; messages that name the controller
  // can therefore appear again under another one.
  if (warned_.insert(message).second) LogWarning(message);
}

void Animator::WarnMissingState(std::string_view state) const {
  WarnOnce("animator on " + object().name() + " (" + controller.name + ") has no state " + std::string(state));
}

void Animator::Enter(size_t layer, int state, double elapsed) {
  LayerRun& run = layers_[layer];
  run.state = state;
  run.elapsed = elapsed;
  // A new serial even when the same state is entered again, so FireEvents can tell a restart from
  // an undisturbed state.
  run.serial = ++nextSerial_;
}

// ---------------------------------------------------------------- control and queries

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!bound_) Bind();
  if (!controller_) {
    // A failed bind has already been logged, so just the case of no controller warns here.
    if (!bindFailed_) WarnOnce("animator on " + object().name() + " has no controller to play " + std::string(state));
    return;
  }
  if (!std::isfinite(normalizedTime) || normalizedTime < 0) {
    LogError("animator on " + object().name() + ": refused normalized time " + std::to_string(normalizedTime));
    return;
  }
  int found = -1;
  size_t li = 0;
  if (layer < 0) {
    for (li = 0; li < controller_->layers.size() && found < 0; ++li) found = controller_->layers[li].FindState(state);
    // The loop increments once more after a match: found in layer 1, li ends at 2 and steps back
    // to 1. With no layers it wraps around, but found is then still -1 and li goes unused.
    --li;
  } else if (static_cast<size_t>(layer) < controller_->layers.size()) {
    li = static_cast<size_t>(layer);
    found = controller_->layers[li].FindState(state);
  }
  if (found < 0) {
    WarnMissingState(state);
    return;
  }
  // Half of a 2 second state starts at 1 second. Events before that point are passed over; one
  // exactly there fires on the next Advance.
  Enter(li, found, static_cast<double>(normalizedTime) * controller_->layers[li].states[found].length);
  ApplyPose();
}

const std::string& Animator::CurrentStateName(int layer) const {
  static const std::string none;
  // `layers_` has entries just while `controller_` is set, so this range check also guards the
  // dereference below.
  if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return none;
  return controller_->layers[layer].states[layers_[layer].state].name;
}

bool Animator::IsInState(std::string_view state, int layer) const {
  if (!controller_) {
    if (!bindFailed_) WarnOnce("animator on " + object().name() + " has no controller to hold " + std::string(state));
    return false;
  }
  // A state that exists on another layer gives a plain false without a warning.
  if (!HasState(state)) WarnMissingState(state);
  return CurrentStateName(layer) == state;
}

float Animator::NormalizedTime(int layer) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return 0;
  const LayerRun& run = layers_[layer];
  return static_cast<float>(run.elapsed / controller_->layers[layer].states[run.state].length);
}

bool Animator::HasState(std::string_view state) const {
  if (!controller_) return false;
  return std::any_of(controller_->layers.begin(), controller_->layers.end(),
                     [&](const AnimLayer& l) { return l.FindState(state) >= 0; });
}

void Animator::SetBool(std::string_view name, bool value) {
  if (!controller_) return;
  auto it = bools_.find(name);
  if (it == bools_.end()) {
    WarnOnce("animator on " + object().name() + " (" + controller.name + ") has no bool " + std::string(name));
    return;
  }
  // Takes effect when a layer next checks its transitions, so a value set and reset before then
  // goes unnoticed. Set by an event of layer 0, it can still move layer 1 in the same Advance.
  it->second = value;
}

bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  // An unknown name reads as false, so a transition waiting for false on it holds.
  return it != bools_.end() && it->second;
}

void Animator::SetSpeed(float newSpeed) {
  if (!std::isfinite(newSpeed) || newSpeed < 0) {
    LogError("animator on " + object().name() + ": refused speed " + std::to_string(newSpeed));
    return;
  }
  speed = newSpeed;
}

// ---------------------------------------------------------------- time

void Animator::Advance(double dt) {
  if (!controller_) return;
  auto keep = controller_;  // an event may rebind this animator
  for (size_t i = 0; i < layers_.size() && controller_ == keep; ++i) {
    FollowBoolTransitions(i);
    AdvanceLayer(i, dt);
  }
  // After a rebind during an event, this applies the new controller's pose; its layers get no time
  // from this call.
  if (controller_) ApplyPose();
}

void Animator::FollowBoolTransitions(size_t layer) {
  const AnimLayer& data = controller_->layers[layer];
  // Each hop enters another state; the bound stops a ring of transitions that all hold.
  for (size_t hop = 0; hop < data.states.size(); ++hop) {
    const AnimState& state = data.states[layers_[layer].state];
    // The first matching transition in list order wins.
    auto taken = std::find_if(state.transitions.begin(), state.transitions.end(), [&](const AnimTransition& t) {
      return !t.atEnd && GetBool(t.parameter) == t.value;
    });
    if (taken == state.transitions.end()) return;
    Enter(layer, taken->target, 0);
  }
}

void Animator::AdvanceLayer(size_t layer, double dt) {
  auto keep = controller_;
  const AnimLayer& data = keep->layers[layer];
  // Counted in game seconds, not state time, because each state entered may run at a different
  // speed.
  double remaining = dt;
  for (size_t hop = 0; hop <= data.states.size() && remaining > 0; ++hop) {
    if (controller_ != keep) return;
    LayerRun& run = layers_[layer];
    const AnimState& state = data.states[run.state];
    double length = state.length;
    double rate = static_cast<double>(speed) * state.speed;
    // Also keeps the division by rate below from dividing by zero.
    if (rate <= 0) return;
    double from = run.elapsed;
    double to = SnapToPassEnd(from + remaining * rate, length);

    if (state.endTransition >= 0 && to >= length) {
      // Stored before events fire, so handlers see the state at its end. Play may have started
      // beyond the end; that time is kept and the end events are not fired.
      run.elapsed = std::max(from, length);
      if (from < length && !FireEvents(layer, state, from, length, true)) return;
      // Converts the overshoot back to game seconds: length 1, rate 2, from 0.5 and 0.75 seconds
      // remaining give to = 2, leaving 0.5 seconds for the next state.
      remaining = (to - std::max(from, length)) / rate;
      Enter(layer, state.transitions[state.endTransition].target, 0);
      continue;
    }
    // Written before events fire, so a Play from a handler is not overwritten. `run` must not be
    // used after that, as a rebind rebuilds `layers_`.
    run.elapsed = to;
    if (!state.loop) {
      if (from < length) FireEvents(layer, state, from, std::min(to, length), to >= length);
      return;
    }
    // Elapsed time is not wrapped for loops, so the pass number comes from it. Length 2, from 3.5
    // to 6.5, fires local ranges 1.5 to 2, 0 to 2 and 0 to 0.5.
    auto pass = static_cast<long long>(std::floor(from / length));
    for (int n = 0; n < kMaxPassesPerFrame; ++n, ++pass) {
      double start = static_cast<double>(pass) * length;
      if (start >= to) return;
      bool reachesEnd = to >= start + length;
      if (!FireEvents(layer, state, std::max(from, start) - start, std::min(to, start + length) - start, reachesEnd) ||
          !reachesEnd)
        return;
    }
    return;
  }
}

bool Animator::FireEvents(size_t layer, const AnimState& state, double from, double to, bool reachesEnd) {
  auto keep = controller_;
  uint64_t serial = layers_[layer].serial;
  for (const AnimEvent& event : state.events) {
    // The range excludes its upper end so that consecutive frames don't fire an event twice: for
    // 0.25 to 0.5, an event at 0.5 waits for the next frame. At a pass end there is no such next
    // frame, so events at or past the length fire now.
    bool inPass = event.time >= from && (event.time < to || (reachesEnd && event.time >= state.length));
    if (!inPass) continue;
    if (!World::SendMessage(object(), event.method))
      WarnOnce("animation event " + event.method + " of " + state.name + " has no receiver on " + object().name());
    // The size check must come before the index, since a handler may have rebound the animator to
    // fewer layers.
    if (controller_ != keep || layer >= layers_.size() || layers_[layer].serial != serial) return false;
  }
  return true;
}

// ---------------------------------------------------------------- pose

void Animator::ApplyPose() {
  auto keep = controller_;
  for (size_t i = 0; i < layers_.size() && controller_ == keep; ++i) {
    const AnimState& state = keep->layers[i].states[layers_[i].state];
    double time = StateSampleTime(state, layers_[i].elapsed);
    for (const AnimTrack& track : state.tracks) ApplyTrack(track, time);
  }
}

GameObject* Animator::TrackTarget(const AnimTrack& track) {
  auto it = targets_.find(&track);
  // A reference that has gone empty is looked up again. Failed lookups are not stored, so a child
  // added later is still found.
  if (it != targets_.end() && it->second) return it->second.get();
  GameObject* found = track.path.empty() ? &object() : object().Find(track.path);
  if (!found) {
    WarnOnce("animator on " + object().name() + " (" + controller.name + ") finds no child " + track.path);
    return nullptr;
  }
  targets_[&track] = found;
  return found;
}

void Animator::ApplyTrack(const AnimTrack& track, double time) {
  GameObject* target = TrackTarget(track);
  if (!target) return;
  auto v = SampleTrack(track, time);
  auto missing = [&](const char* what) {
    WarnOnce("animator on " + object().name() + ": track " + PropertyName(track.property) + " finds no " + what +
             " on " + target->name());
  };
  switch (track.property) {
    case AnimProperty::LocalPosition: target->SetLocalPosition({v[0], v[1], v[2]}); return;
    case AnimProperty::LocalScale: target->SetLocalScale({v[0], v[1], v[2]}); return;
    case AnimProperty::Active: target->SetActive(v[0] != 0); return;
    case AnimProperty::Color:
      // Writes alpha as well, so between a colour and an alpha track on one target, the one
      // applied later decides the alpha.
      if (auto* c = target->GetComponent<ColorTarget>()) c->SetColor({v[0], v[1], v[2], v[3]});
      else missing("colour target");
      return;
    case AnimProperty::Alpha:
      if (auto* c = target->GetComponent<ColorTarget>()) {
        Color color = c->GetColor();
        color.a = v[0];
        c->SetColor(color);
      } else {
        missing("colour target");
      }
      return;
    case AnimProperty::GroupAlpha:
      if (auto* a = target->GetComponent<AlphaTarget>()) a->SetAlpha(v[0]);
      else missing("alpha target");
      return;
    case AnimProperty::Anchored:
      if (auto* a = target->GetComponent<AnchoredTarget>()) a->SetAnchored({v[0], v[1]});
      else missing("anchored target");
      return;
  }
}

}  // namespace eng
