#include "platform/physics/trigger_system.h"

#include <algorithm>
#include <numeric>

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

bool HearsExit(const Collider* c) { return c && c->object().activeInHierarchy() && !c->object().destroyRequested(); }

uint64_t SerialOf(const Collider* c) { return detail::IdOf(c).serial; }

}  // namespace

TriggerSystem* TriggerSystem::Of(World& world) { return world.GetSystem<TriggerSystem>(); }

void TriggerSystem::Track(Collider& collider) {
  uint64_t serial = SerialOf(&collider);
  auto at = std::lower_bound(tracked_.begin(), tracked_.end(), serial,
                             [](const Tracked& t, uint64_t s) { return t.serial < s; });
  if (at != tracked_.end() && at->serial == serial) return;
  tracked_.insert(at, Tracked{&collider, serial, false, {}});
}

void TriggerSystem::AdoptExisting(World& world) {
  if (adopted_) return;
  adopted_ = true;
  for (Collider* c : world.FindAllOf<Collider>(true)) Track(*c);
}

std::vector<TriggerSystem::Live> TriggerSystem::SampleLive() {
  std::vector<Live> live;
  live.reserve(tracked_.size());
  for (Tracked& t : tracked_) {
    Collider* c = t.collider.get();
    bool wasSampled = std::exchange(t.sampled, false);
    if (!c || !TakesPart(*c)) continue;
    physics::Shape now = c->WorldShape();
    if (!now.IsFinite()) {
      if (!std::exchange(c->reportedBadShape_, true))
        LogError(c->TypeName() + " on " + c->object().name() + ": position or size is not a finite number; no contacts");
      continue;
    }
    bool hasBefore = wasSampled && !c->radiusStepped_;
    c->radiusStepped_ = false;
    live.push_back({c, t.collider, t.serial, now, hasBefore ? t.sample : now, hasBefore, physics::BoundsOf(now)});
    t.sample = now;
    t.sampled = true;
  }
  return live;
}

double TriggerSystem::EnterMoment(const Live& low, const Live& high, double sampleTime) const {
  if (!low.hasBefore || !high.hasBefore) return sampleTime;
  double s = physics::EntryFraction(low.before, low.now, high.before, high.now);
  return previousSampleTime_ + s * (sampleTime - previousSampleTime_);
}

std::vector<TriggerSystem::Found> TriggerSystem::FindOverlaps(const std::vector<Live>& live) {
  // Sort and sweep along x.
  std::vector<size_t> byLeft(live.size());
  std::iota(byLeft.begin(), byLeft.end(), size_t{0});
  std::sort(byLeft.begin(), byLeft.end(),
            [&](size_t i, size_t j) { return live[i].bounds.min.x < live[j].bounds.min.x; });
  std::vector<Found> found;
  for (size_t i = 0; i < byLeft.size(); ++i) {
    const Live& p = live[byLeft[i]];
    for (size_t j = i + 1; j < byLeft.size(); ++j) {
      const Live& q = live[byLeft[j]];
      if (q.bounds.min.x > p.bounds.max.x) break;
      if (&p.collider->object() == &q.collider->object()) continue;
      if (!p.bounds.Touches(q.bounds) || !physics::Overlaps(p.now, q.now)) continue;
      uint64_t a = byLeft[i], b = byLeft[j];
      found.push_back(a < b ? a << 32 | b : b << 32 | a);
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

void TriggerSystem::DetectTriggers(World& world) {
  AdoptExisting(world);
  const FrameTime& time = world.time();
  // The positions seen now were left by the previous frame, at its game time.
  double sampleTime = lastFrameTime_.value_or(time.time - time.deltaTime);
  lastFrameTime_ = time.time;

  std::vector<Live> live = SampleLive();
  std::vector<Found> found = FindOverlaps(live);
  // Both lists are in key order: one merge tells entered, staying and ended pairs apart.
  std::vector<Pair> next;
  next.reserve(found.size());
  std::vector<Event> exits, enters, stays;
  stays.reserve(found.size());
  auto exit = [&](const Pair& p) { exits.push_back({Phase::Exit, p.key, p.low, p.high, time.time}); };
  size_t old = 0;
  for (Found f : found) {
    const Live& low = live[f >> 32];
    const Live& high = live[f & 0xffffffffu];
    PairKey key{low.serial, high.serial};
    for (; old < pairs_.size() && pairs_[old].key < key; ++old) exit(pairs_[old]);
    if (old < pairs_.size() && pairs_[old].key == key) {
      ++old;
      stays.push_back({Phase::Stay, key, low.handle, high.handle, time.time});
    } else {
      enters.push_back({Phase::Enter, key, low.handle, high.handle, EnterMoment(low, high, sampleTime)});
    }
    next.push_back({key, low.handle, high.handle});
  }
  for (; old < pairs_.size(); ++old) exit(pairs_[old]);
  pairs_ = std::move(next);
  previousSampleTime_ = sampleTime;
  std::stable_sort(enters.begin(), enters.end(), [](const Event& a, const Event& b) { return a.moment < b.moment; });

  for (const Event& e : exits) Dispatch(world, e);
  for (const Event& e : enters) Dispatch(world, e);
  for (const Event& e : stays) Dispatch(world, e);
}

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
      if (event.phase == Phase::Enter) ForgetPair(event.key);
      return;
    }
  }
  world.SetSoundStampOverride(event.moment);
  if (toLow) Deliver(*low, *high, event.phase, event.moment);
  if (toHigh) Deliver(*high, *low, event.phase, event.moment);
  world.SetSoundStampOverride(std::nullopt);
}

void TriggerSystem::ForgetPair(PairKey key) {
  auto at = std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, PairKey k) { return p.key < k; });
  if (at != pairs_.end() && at->key == key) pairs_.erase(at);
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

void TriggerSystem::OnComponentDestroyed(Component& component) {
  auto* dying = dynamic_cast<Collider*>(&component);
  if (!dying) return;
  uint64_t serial = SerialOf(dying);
  std::erase_if(tracked_, [&](const Tracked& t) { return t.serial == serial; });
  std::vector<Pair> ended;
  std::erase_if(pairs_, [&](const Pair& p) {
    bool involved = p.key.low == serial || p.key.high == serial;
    if (involved) ended.push_back(p);
    return involved;
  });
  World& world = dying->world();
  double now = world.time().time;
  for (const Pair& pair : ended) {
    Collider* other = (pair.key.low == serial ? pair.high : pair.low).get();
    if (!HearsExit(other)) continue;
    world.SetSoundStampOverride(now);
    Deliver(*other, *dying, Phase::Exit, now);
    world.SetSoundStampOverride(std::nullopt);
  }
}

}  // namespace eng
