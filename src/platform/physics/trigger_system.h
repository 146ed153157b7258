#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/handle.h"
#include "platform/physics/shape.h"
#include "platform/world_system.h"

namespace eng {

class Collider;

// Trigger contacts between every pair of colliders on different objects (phase 3).
//
// Detection runs on the positions and sizes left by the last frame, so each sample is stamped
// with the previous frame's game time. Between a collider's previous sample and this one its
// shape moves and grows linearly, and an enter carries the exact moment the overlap began in
// that span: a ripple whose scale is set to speed x (t - t0) in Step gets the analytic
// crossing time. A collider without a previous sample (new, just enabled or activated, or
// resized by SetRadius) enters at the current sample's time. Stays and exits carry the
// frame's time.
//
// Per detection: exits, then enters by moment, then stays. Ties, and the order of exits and
// stays, follow the creation order of the colliders. An enter frame has no stay. Each contact
// goes to every component of both objects (the earlier-created collider's object first) with
// the sound stamp set to its moment, and once started it reaches both sides. A queued enter or
// stay whose collider has meanwhile been disabled or deactivated is dropped; a dropped enter
// leaves the pair apart. An exit reaches each side whose object is still active and not being
// destroyed, so a switched-off collider still hears its exits.
//
// A destroyed collider's pairs end right before it is freed (end of the frame of the destroy):
// the other side hears the exit while both are still valid. Changes undone before the next
// detection (disabled and enabled again within a frame) are not seen.
class TriggerSystem : public WorldSystem {
 public:
  static TriggerSystem* Of(World& world);

  void DetectTriggers(World& world) override;
  void OnComponentDestroyed(Component& component) override;

  // Colliders call this when created; ones created before the system are found at its first
  // detection.
  void Track(Collider& collider);

 private:
  enum class Phase { Enter, Stay, Exit };
  struct Tracked {
    Handle<Collider> collider;
    uint64_t serial = 0;
    bool sampled = false;  // live at the last detection
    physics::Shape sample;
  };
  struct Live {
    Collider* collider;
    Handle<Collider> handle;
    uint64_t serial;
    physics::Shape now, before;
    bool hasBefore;
    physics::Bounds bounds;
  };
  struct PairKey {
    uint64_t low = 0, high = 0;  // collider serials: creation order
    friend auto operator<=>(PairKey, PairKey) = default;
  };
  struct Pair {
    PairKey key;
    Handle<Collider> low, high;
  };
  struct Event {
    Phase phase;
    PairKey key;
    Handle<Collider> low, high;
    double moment;
  };
  // An overlapping pair as (earlier << 32 | later) indices into the live samples, which are in
  // creation order: sorting the codes sorts the pairs by key.
  using Found = uint64_t;

  void AdoptExisting(World& world);
  std::vector<Live> SampleLive();
  static std::vector<Found> FindOverlaps(const std::vector<Live>& live);
  double EnterMoment(const Live& low, const Live& high, double sampleTime) const;
  void Dispatch(World& world, const Event& event);
  void ForgetPair(PairKey key);
  static void Deliver(Collider& own, Collider& other, Phase phase, double moment);

  std::vector<Tracked> tracked_;  // by serial, which is creation order
  std::vector<Pair> pairs_;  // overlapping now, by key
  bool adopted_ = false;
  std::optional<double> lastFrameTime_;  // the frame whose positions the next detection sees
  double previousSampleTime_ = 0;
};

}  // namespace eng
