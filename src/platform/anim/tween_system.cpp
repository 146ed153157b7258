/*
 * Advances tweens by adding frame time to each one's clock, turning that into an eased progress
 * and handing it to the tween's track. Start checks the options and queues the tween, and the
 * per-frame pass steps it until Finish sets the end value and calls the completion. Ending a tween
 * only marks it dead; Compact removes dead ones from the list. During a pass the updating flag
 * turns Compact off, so completions can start or kill tweens without shifting the indices in use.
 */
#include "platform/anim/tween_system.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/world.h"

namespace eng {
namespace {

// Sums of frame times drift by a few ulps; a tween this close to its end has ended.
constexpr double kTimeSlack = 1e-9;

// Returns null when the values are acceptable. The isfinite tests are needed because NaN compares
// false with everything and would pass `< 0`.
const char* Refusal(double duration, const TweenOptions& o) {
  if (!std::isfinite(duration) || duration < 0) return "the duration must be a number of seconds, 0 or more";
  if (!std::isfinite(o.delay) || o.delay < 0) return "the delay must be a number of seconds, 0 or more";
  if (o.loops == 0 || o.loops < -1) return "loops must be -1 (endless) or at least 1";
  if (o.loops == -1 && duration <= 0) return "an endless tween needs a duration";
  return nullptr;
}

}  // namespace

TweenId TweenSystem::Start(GameObject& owner, std::unique_ptr<TweenTrack> track, double duration, TweenOptions options) {
  if (const char* why = Refusal(duration, options)) {
    LogError(std::string("tween on ") + owner.name() + " refused: " + why);
    return {};
  }
  auto tween = std::make_unique<Tween>();
  tween->id = TweenId{++nextId_};
  tween->owner = &owner;
  tween->track = std::move(track);
  tween->duration = duration;
  tween->options = std::move(options);
  TweenId id = tween->id;
  if (tween->options.delay <= 0) {
    if (!tween->track->Begin()) return {};
    tween->started = true;
    // Such a tween never enters the list, so its id is valid although IsRunning is already false
    // for it.
    if (duration <= 0) {
      Finish(*tween);
      return id;
    }
  }
  tweens_.push_back(std::move(tween));
  return id;
}

void TweenSystem::UpdateTweens(World& world) {
  updating_ = true;
  // Tweens started by completions during this pass wait for the next frame.
  size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // Each Tween has its own allocation, so this pointer survives a completion that starts a tween
    // and makes the vector reallocate.
    Tween* tween = tweens_[i].get();
    if (tween->dead || tween->paused) continue;
    if (!tween->owner) {
      tween->dead = true;
      continue;
    }
    Step(*tween, tween->options.unscaled ? world.time().unscaledDeltaTime : world.time().deltaTime);
  }
  updating_ = false;
  Compact();
}

void TweenSystem::Step(Tween& tween, double dt) {
  tween.clock += dt;
  const TweenOptions& o = tween.options;
  if (!tween.started) {
    if (tween.clock < o.delay - kTimeSlack) return;
    if (!tween.track->Begin()) {
      tween.dead = true;
      return;
    }
    tween.started = true;
  }
  // Time beyond the delay counts towards the first loop: with a delay of 1 and a clock of 1.25, t
  // is 0.25. The max covers a start made within the slack just before the delay ends.
  double t = std::max(0.0, tween.clock - o.delay);
  if (tween.duration <= 0 || (o.loops > 0 && t >= tween.duration * o.loops - kTimeSlack)) {
    Finish(tween);
    return;
  }
  // With a duration of 2 and t = 3.5, cycles is 1.75, so pass is 1 and local 0.75; under yoyo the
  // odd pass runs back and the ease receives 0.25.
  double cycles = t / tween.duration;
  double pass = std::floor(cycles);
  auto local = static_cast<float>(cycles - pass);
  bool back = o.yoyo && std::fmod(pass, 2.0) == 1.0;
  if (!tween.track->Apply(ApplyEase(o.ease, back ? 1 - local : local))) tween.dead = true;
}

void TweenSystem::Finish(Tween& tween) {
  tween.dead = true;
  // An even number of yoyo loops finishes where it began: 2 loops go out and back, 3 stop at the
  // end value.
  bool endsAtStart = tween.options.yoyo && tween.options.loops % 2 == 0;
  if (!tween.track->Apply(endsAtStart ? 0.0f : 1.0f)) return;
  if (auto done = std::move(tween.options.onComplete)) done();
}

bool TweenSystem::IsRunning(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) { return t->id == id && !t->dead; });
}

void TweenSystem::Kill(TweenId id) {
  for (auto& t : tweens_)
    if (t->id == id) t->dead = true;
  Compact();
}

void TweenSystem::Kill(const GameObject& owner) {
  for (auto& t : tweens_)
    if (t->owner.get() == &owner) t->dead = true;
  Compact();
}

void TweenSystem::KillAll() {
  for (auto& t : tweens_) t->dead = true;
  Compact();
}

void TweenSystem::ClearAll() {
  KillAll();
  if (!updating_) tweens_.shrink_to_fit();
}

void TweenSystem::PauseAll() {
  for (auto& t : tweens_) t->paused = true;
}

void TweenSystem::PlayAll() {
  for (auto& t : tweens_) t->paused = false;
}

void TweenSystem::Play(const GameObject& owner) {
  for (auto& t : tweens_)
    if (t->owner.get() == &owner) t->paused = false;
}

void TweenSystem::OnObjectDestroyed(GameObject& object) { Kill(object); }

void TweenSystem::Compact() {
  if (updating_) return;  // the pass in progress holds indices
  // Erasing keeps the survivors in creation order, which decides the winner on a shared property.
  std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

}  // namespace eng
