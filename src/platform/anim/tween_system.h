#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/anim/ease.h"
#include "platform/anim/tween_track.h"
#include "platform/handle.h"
#include "platform/world_system.h"

namespace eng {

// Set fields directly or chain: TweenOptions().Delay(1).WithEase(Ease::Linear).OnComplete(f).
struct TweenOptions {
  double delay = 0;  // the start value is captured when it ends
  Ease ease = Ease::QuadOut;
  bool unscaled = false;  // run on unscaled time instead of game time
  int loops = 1;          // -1: endlessly (never completes)
  bool yoyo = false;      // every second loop runs back
  // Runs in the frame the tween ends, after the end value has been set exactly; never for a
  // tween that is killed or whose target is gone.
  std::function<void()> onComplete;

  TweenOptions& Delay(double seconds) {
    delay = seconds;
    return *this;
  }
  TweenOptions& WithEase(Ease curve) {
    ease = curve;
    return *this;
  }
  TweenOptions& Unscaled() {
    unscaled = true;
    return *this;
  }
  TweenOptions& Loop(int count, bool backAndForth) {
    loops = count;
    yoyo = backAndForth;
    return *this;
  }
  TweenOptions& OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
  }
};

struct TweenId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(TweenId, TweenId) = default;
};

// Runs tweens in frame phase 6, before animators, on game time by default. Every frame the
// tweens are stepped in creation order, so where several drive one property the one created
// last wins. A tween belongs to an owner object: destroying it ends the tween without its
// completion, and so does a target that is gone.
class TweenSystem : public WorldSystem {
 public:
  // Without delay the start value is captured at once; a duration of 0 then sets the end value
  // and runs the completion before returning. An invalid id (logged) for refused options.
  TweenId Start(GameObject& owner, std::unique_ptr<TweenTrack> track, double duration, TweenOptions options);

  bool IsRunning(TweenId id) const;
  void Kill(TweenId id);
  void Kill(const GameObject& owner);
  // Ends every tween where it stands; no completion runs.
  void KillAll();
  // KillAll, and the storage of the finished tweens is given back too.
  void ClearAll();
  // Pauses the tweens that exist now (a tween started later runs).
  void PauseAll();
  void PlayAll();
  void Play(const GameObject& owner);

  void UpdateTweens(World& world) override;
  void OnObjectDestroyed(GameObject& object) override;

 private:
  struct Tween {
    TweenId id;
    ObjectRef owner;
    std::unique_ptr<TweenTrack> track;
    double duration = 0;
    TweenOptions options;
    double clock = 0;  // seconds since creation, paused time excluded
    bool started = false;
    bool paused = false;
    bool dead = false;
  };

  void Step(Tween& tween, double dt);
  void Finish(Tween& tween);
  void Compact();

  std::vector<std::unique_ptr<Tween>> tweens_;
  uint64_t nextId_ = 0;
  bool updating_ = false;
};

}  // namespace eng
