#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/handle.h"
#include "platform/physics/collision_layers.h"
#include "platform/physics/pair_table.h"
#include "platform/physics/shape.h"
#include "platform/world_system.h"

namespace eng {

class Collider;
class GameObject;

// Trigger contacts between colliders on different objects whose layers meet (phase 3).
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
// the sound stamp set to its moment, and once started it reaches both sides. A stay is sent
// only when a component of either object overrides the stay hook: nothing else could tell. A
// queued enter or stay whose collider has meanwhile been disabled or deactivated is dropped; a
// dropped enter leaves the pair apart. An exit reaches each side whose object is still active
// and not being destroyed, so a switched-off collider still hears its exits.
//
// A destroyed collider's pairs end right before it is freed (end of the frame of the destroy):
// the other side hears the exit while both are still valid. Changes undone before the next
// detection (disabled and enabled again within a frame) are not seen.
//
// The overlapping pairs live from frame to frame in a table keyed by the two colliders; each
// detection sweeps the colliders along x in an order kept sorted from the last frame, so its
// cost follows the colliders and the pairs whose boxes meet, and only the pairs that begin, end
// or are heard are ever sorted.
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
  // One tracked collider, in a slot that stays its own until it is destroyed.
  struct Body {
    Handle<Collider> collider;
    uint64_t serial = 0;      // creation order
    bool sampled = false;     // live at the last detection
    bool live = false;        // takes part in this detection
    bool hasBefore = false;   // `before` is a real sample to interpolate from
    bool hearsStay = false;
    // Unmoved and not shrunk since a sample whose pairs are all known: a pair of two steady
    // bodies that overlapped then overlaps still, and needs no look-up.
    bool steady = false;
    bool unsettled = false;   // a pair of it was dropped: look its pairs up next time
    physics::Shape now, before;
    physics::Bounds bounds;   // of `now`
    double left = 0;          // sweep key: the left edge, or infinity when not live
    uint32_t pairs = 0;       // overlapping pairs it is part of
  };
  // A live body as the sweep reads it: small, in the order of its left edge.
  struct Swept {
    physics::Bounds bounds;
    physics::Shape now;
    double radiusBefore;
    physics::LayerBits bit, meets;
    const GameObject* object;
    uint32_t slot;
    bool steady;
  };
  struct Pair {
    uint32_t low, high;  // body slots; low is the earlier-created collider
    uint64_t seen;       // the last detection that found it overlapping
    uint64_t entered;    // the detection that found it first
  };
  struct Event {
    Phase phase;
    Handle<Collider> low, high;
    uint64_t lowSerial, highSerial;
    double moment;
  };

  static uint64_t KeyOf(uint32_t low, uint32_t high) { return uint64_t{low} << 32 | high; }
  void AdoptExisting(World& world);
  void Sample();
  void SortSweep();
  void Sweep(double sampleTime);
  void Found(uint32_t a, uint32_t b, double sampleTime);
  void CollectExits(double now);
  void CollectStays(double now);
  double EnterMoment(const Body& low, const Body& high, double sampleTime) const;
  Event MakeEvent(Phase phase, const Pair& pair, double moment) const;
  void RemovePair(uint32_t index);
  void ForgetPair(const Event& event);
  void Dispatch(World& world, const Event& event);
  static void Deliver(Collider& own, Collider& other, Phase phase, double moment);

  std::vector<Body> bodies_;
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> order_;  // every tracked slot, by left edge at the last detection
  std::vector<Swept> swept_;     // this detection's live bodies, by left edge
  std::vector<uint8_t> steady_;  // by slot, for the scan of ended pairs
  std::vector<Pair> pairs_;      // overlapping now
  physics::PairTable pairIndex_;  // pair key -> index in pairs_
  std::vector<Event> exits_, enters_, stays_;
  uint64_t detection_ = 0;
  bool adopted_ = false;
  std::optional<double> lastFrameTime_;  // the frame whose positions the next detection sees
  double previousSampleTime_ = 0;
};

}  // namespace eng
