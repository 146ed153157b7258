/*
 * Finds overlapping colliders once a frame and tells their objects through enter, stay and exit
 * hooks. DetectTriggers samples world shapes into bodies_, sweeps them by left edge and compares
 * the overlaps with pairs_, the contacts known so far; it calls hooks only after that, as they may
 * destroy colliders or switch them off. A slot number names a body in order_, steady_ and pairs_.
 * pairIndex_ holds each pair's place in pairs_, so the two must change together.
 */
#include "platform/physics/trigger_system.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "platform/component_type.h"
#include "platform/events.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_moment.h"
#include "platform/physics/each_component.h"
#include "platform/world.h"

namespace eng {
namespace {

bool TakesPart(const Collider& c) {
  return c.enabled && c.object().activeInHierarchy() && !c.object().destroyRequested();
}

// Doesn't ask for `enabled`: switching a collider off ends its contacts, and its object still
// hears that.
bool HearsExit(const Collider* c) { return c && c->object().activeInHierarchy() && !c->object().destroyRequested(); }

uint64_t SerialOf(const Collider* c) { return detail::IdOf(c).serial; }

bool HearsStay(const GameObject& object) {
  for (const auto& c : object.components())
    if (c->type().hearsTriggerStay) return true;
  return false;
}

}  // namespace

TriggerSystem* TriggerSystem::Of(World& world) { return world.GetSystem<TriggerSystem>(); }

// Does nothing for a collider already tracked, so OnCreate and AdoptExisting may both reach it.
// Slots are reused, so the serial is compared too.
void TriggerSystem::Track(Collider& collider) {
  uint64_t serial = SerialOf(&collider);
  uint32_t slot = collider.triggerSlot_;
  if (slot < bodies_.size() && bodies_[slot].serial == serial) return;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(bodies_.size());
    bodies_.emplace_back();
  }
  bodies_[slot] = Body{};
  bodies_[slot].collider = &collider;
  bodies_[slot].serial = serial;
  order_.push_back(slot);
  collider.triggerSlot_ = slot;
}

void TriggerSystem::AdoptExisting(World& world) {
  if (adopted_) return;
  adopted_ = true;
  for (Collider* c : world.FindAllOf<Collider>(true)) Track(*c);
}

void TriggerSystem::Sample() {
  for (uint32_t slot : order_) {
    Body& body = bodies_[slot];
    // Cleared first, so a collider that sits out one sample has no earlier shape when it returns.
    bool wasSampled = std::exchange(body.sampled, false);
    body.live = body.steady = false;
    // Infinity sorts bodies that sit out behind the live ones, where SortSweep stops reading.
    body.left = std::numeric_limits<double>::infinity();
    Collider* c = body.collider.get();
    if (!c || !TakesPart(*c)) continue;
    physics::Shape now = c->WorldShape();
    if (!now.IsFinite()) {
      if (!std::exchange(c->reportedBadShape_, true))
        LogError(c->TypeName() + " on " + c->object().name() + ": position or size is not a finite number; no contacts");
      continue;
    }
    body.hasBefore = wasSampled && !c->radiusStepped_;
    c->radiusStepped_ = false;
    body.before = body.hasBefore ? body.now : now;
    body.now = now;
    // Kept out of the && chain below, which could skip the call and leave SortSweep with old bits.
    bool layersChanged = c->ResolveLayers();
    // Steady means unmoved and not shrunk since the last sample, with the same layers. Two steady
    // bodies can't come apart, and both Sweep and CollectExits rely on that.
    body.steady = body.hasBefore && !std::exchange(body.unsettled, false) && !layersChanged && now.a == body.before.a &&
                  now.b == body.before.b && now.radius >= body.before.radius;
    body.bounds = physics::BoundsOf(now);
    body.left = body.bounds.min.x;
    body.sampled = body.live = true;
  }
}

void TriggerSystem::SortSweep() {
  // Live bodies by left edge, the rest after them. Last frame's order is nearly right, so an
  // insertion sort does little more than read it.
  for (size_t i = 1; i < order_.size(); ++i) {
    uint32_t slot = order_[i];
    double key = bodies_[slot].left;
    size_t j = i;
    for (; j > 0 && bodies_[order_[j - 1]].left > key; --j) order_[j] = order_[j - 1];
    order_[j] = slot;
  }
  swept_.clear();
  steady_.assign(bodies_.size(), 0);
  for (uint32_t slot : order_) {
    const Body& b = bodies_[slot];
    if (!b.live) break;
    const Collider* c = b.collider.get();
    swept_.push_back({b.bounds, b.now, b.before.radius, c->layerBit_, c->meetsMask_, &c->object(), slot, b.steady});
    steady_[slot] = b.steady;
  }
}

void TriggerSystem::Sweep(double sampleTime) {
  for (size_t i = 0; i < swept_.size(); ++i) {
    const Swept& p = swept_[i];
    for (size_t j = i + 1; j < swept_.size(); ++j) {
      const Swept& q = swept_[j];
      if (q.bounds.min.x > p.bounds.max.x) break;
      if (!physics::LayersMeet(p.bit, p.meets, q.bit, q.meets) || p.object == q.object) continue;
      if (!p.bounds.Touches(q.bounds)) continue;
      if (p.steady && q.steady) {
        // Same segments as at the last sample, so the same distance; only the radii grew.
        double gap = physics::SegmentDistanceSquared(p.now.a, p.now.b, q.now.a, q.now.b);
        double reach = p.now.radius + q.now.radius, reachBefore = p.radiusBefore + q.radiusBefore;
        // Reports only the sample in which growth closes the gap: at distance 3, a reach going
        // from 2.5 to 3.5 gives 9 < 12.25 but not 9 < 6.25. Later steady samples report nothing,
        // and CollectExits keeps the pair.
        if (gap < reach * reach && !(gap < reachBefore * reachBefore)) Found(p.slot, q.slot, sampleTime);
      } else if (physics::Overlaps(p.now, q.now)) {
        Found(p.slot, q.slot, sampleTime);
      }
    }
  }
}

void TriggerSystem::Found(uint32_t a, uint32_t b, double sampleTime) {
  // Older serial first, so a pair has one key whichever body the sweep met first.
  if (bodies_[b].serial < bodies_[a].serial) std::swap(a, b);
  uint64_t key = KeyOf(a, b);
  if (uint32_t at = pairIndex_.Find(key); at != physics::PairTable::kAbsent) {
    pairs_[at].seen = detection_;
    return;
  }
  pairIndex_.Put(key, static_cast<uint32_t>(pairs_.size()));
  pairs_.push_back({a, b, detection_, detection_});
  ++bodies_[a].pairs;
  ++bodies_[b].pairs;
  enters_.push_back(MakeEvent(Phase::Enter, pairs_.back(), EnterMoment(bodies_[a], bodies_[b], sampleTime)));
}

void TriggerSystem::CollectExits(double now) {
  // Backwards: the pair moved into a removed one's place has been looked at already.
  for (size_t i = pairs_.size(); i-- > 0;) {
    const Pair& pair = pairs_[i];
    // Sweep doesn't stamp a known steady pair again, so an old `seen` is no exit there. Bodies
    // that sat out have steady_ 0, so their pairs end here.
    if (pair.seen == detection_ || (steady_[pair.low] && steady_[pair.high])) continue;
    exits_.push_back(MakeEvent(Phase::Exit, pairs_[i], now));
    RemovePair(static_cast<uint32_t>(i));
  }
}

void TriggerSystem::CollectStays(double now) {
  // Asked after the enters, whose hooks may have added a component that listens.
  bool anyHears = false;
  for (const Swept& s : swept_) {
    Body& body = bodies_[s.slot];
    const Collider* c = body.collider.get();
    body.hearsStay = c && HearsStay(c->object());
    anyHears |= body.hearsStay;
  }
  if (!anyHears) return;
  // A pair that entered in this detection gets its first stay in a later one.
  for (const Pair& pair : pairs_)
    if (pair.entered != detection_ && (bodies_[pair.low].hearsStay || bodies_[pair.high].hearsStay))
      stays_.push_back(MakeEvent(Phase::Stay, pair, now));
}

double TriggerSystem::EnterMoment(const Body& low, const Body& high, double sampleTime) const {
  if (!low.hasBefore || !high.hasBefore) return sampleTime;
  double s = physics::EntryFraction(low.before, low.now, high.before, high.now);
  // Between samples at 1.00 and 1.02, s = 0.25 stamps the contact 1.005.
  return previousSampleTime_ + s * (sampleTime - previousSampleTime_);
}

TriggerSystem::Event TriggerSystem::MakeEvent(Phase phase, const Pair& pair, double moment) const {
  const Body& low = bodies_[pair.low];
  const Body& high = bodies_[pair.high];
  // Handles and serials are copied, so the event can still be sorted and checked after a body's
  // slot is emptied.
  return {phase, low.collider, high.collider, low.serial, high.serial, moment};
}

// Fills the gap with the last pair to keep pairs_ dense: removing index 1 of 0..4 moves pair 4
// there and points its key at 1. Loops that remove pairs therefore run backwards.
void TriggerSystem::RemovePair(uint32_t index) {
  Pair gone = pairs_[index];
  pairIndex_.Erase(KeyOf(gone.low, gone.high));
  --bodies_[gone.low].pairs;
  --bodies_[gone.high].pairs;
  if (index + 1 != pairs_.size()) {
    pairs_[index] = pairs_.back();
    pairIndex_.Put(KeyOf(pairs_[index].low, pairs_[index].high), index);
  }
  pairs_.pop_back();
}

// Undoes an enter that Dispatch held back because a side stopped taking part after the sweep, so
// no exit follows an enter nobody heard.
void TriggerSystem::ForgetPair(const Event& event) {
  const Collider* low = event.low.get();
  const Collider* high = event.high.get();
  if (!low || !high) return;
  // Apart though they overlap: the next detection must look their pairs up to enter again.
  bodies_[low->triggerSlot_].unsettled = bodies_[high->triggerSlot_].unsettled = true;
  uint32_t at = pairIndex_.Find(KeyOf(low->triggerSlot_, high->triggerSlot_));
  if (at != physics::PairTable::kAbsent) RemovePair(at);
}

void TriggerSystem::DetectTriggers(World& world) {
  AdoptExisting(world);
  const FrameTime& time = world.time();
  // The positions seen now were left by the previous frame, at its game time.
  double sampleTime = lastFrameTime_.value_or(time.time - time.deltaTime);
  // With frames at 1.96, 1.98 and 2.00, the last has sampleTime 1.98: interpolated enters fall
  // between 1.96 and 1.98, while exits and stays are stamped 2.00.
  lastFrameTime_ = time.time;
  ++detection_;
  exits_.clear();
  enters_.clear();
  stays_.clear();

  Sample();
  SortSweep();
  Sweep(sampleTime);
  CollectExits(time.time);
  // Set only now, as EnterMoment reads the old value during the sweep.
  previousSampleTime_ = sampleTime;

  auto byPair = [](const Event& e) { return std::tie(e.lowSerial, e.highSerial); };
  std::sort(exits_.begin(), exits_.end(), [&](const Event& a, const Event& b) { return byPair(a) < byPair(b); });
  // Enters go out in the order they happened; serials settle equal moments.
  std::sort(enters_.begin(), enters_.end(), [&](const Event& a, const Event& b) {
    return std::tuple(a.moment, a.lowSerial, a.highSerial) < std::tuple(b.moment, b.lowSerial, b.highSerial);
  });
  for (const Event& e : exits_) Dispatch(world, e);
  for (const Event& e : enters_) Dispatch(world, e);
  CollectStays(time.time);
  std::sort(stays_.begin(), stays_.end(), [&](const Event& a, const Event& b) { return byPair(a) < byPair(b); });
  for (const Event& e : stays_) Dispatch(world, e);
}

// Enter and stay need both sides to take part at this moment, since an earlier hook may have
// changed that; for an exit each side is asked alone. Both answers are fixed before the first
// Deliver, so the first side's hook doesn't change who is told.
void TriggerSystem::Dispatch(World& world, const Event& event) {
  Collider* low = event.low.get();
  Collider* high = event.high.get();
  bool toLow, toHigh;
  if (event.phase == Phase::Exit) {
    toLow = low && high && HearsExit(low);
    toHigh = low && high && HearsExit(high);
  } else {
    toLow = toHigh = low && high && TakesPart(*low) && TakesPart(*high);
    if (!toLow) {
      if (event.phase == Phase::Enter) ForgetPair(event);
      return;
    }
  }
  world.SetSoundStampOverride(event.moment);
  if (toLow) Deliver(*low, *high, event.phase, event.moment);
  if (toHigh) Deliver(*high, *low, event.phase, event.moment);
  world.SetSoundStampOverride(std::nullopt);
}

void TriggerSystem::Deliver(Collider& own, Collider& other, Phase phase, double moment) {
  Contact contact{&own, &other, &other.object(), moment};
  physics::ForEachComponent(own.object(), [&](Component& c) {
    switch (phase) {
      case Phase::Enter: c.OnTriggerEnter(contact); break;
      case Phase::Stay: c.OnTriggerStay(contact); break;
      case Phase::Exit: c.OnTriggerExit(contact); break;
    }
  });
}

// Ends the dying collider's contacts at once, without waiting for the next detection. Its pairs,
// slot and place in order_ are cleared before any hook runs, so a hook that creates or destroys
// colliders finds the tables consistent. Only the other sides hear the exit.
void TriggerSystem::OnComponentDestroyed(Component& component) {
  Collider* dying = detail::TypeMatch<Collider>::Cast(&component);
  if (!dying) return;
  uint32_t slot = dying->triggerSlot_;
  if (slot >= bodies_.size() || bodies_[slot].serial != SerialOf(dying)) return;
  std::vector<Handle<Collider>> others;
  for (size_t i = pairs_.size(); bodies_[slot].pairs > 0 && i-- > 0;) {
    const Pair& pair = pairs_[i];
    if (pair.low != slot && pair.high != slot) continue;
    others.push_back(bodies_[pair.low == slot ? pair.high : pair.low].collider);
    RemovePair(static_cast<uint32_t>(i));
  }
  bodies_[slot] = Body{};
  freeSlots_.push_back(slot);
  // Track adds a reused slot to order_ again, so the old entry must go or the body would be listed
  // twice.
  std::erase(order_, slot);
  dying->triggerSlot_ = UINT32_MAX;
  // The other sides hear it in their creation order.
  std::sort(others.begin(), others.end(),
            [](const Handle<Collider>& a, const Handle<Collider>& b) { return a.id().serial < b.id().serial; });
  World& world = dying->world();
  double now = world.time().time;
  for (const Handle<Collider>& handle : others) {
    // Looked up only now, as the hook of an earlier one may have destroyed it.
    Collider* other = handle.get();
    if (!HearsExit(other)) continue;
    world.SetSoundStampOverride(now);
    Deliver(*other, *dying, Phase::Exit, now);
    world.SetSoundStampOverride(std::nullopt);
  }
}

}  // namespace eng
