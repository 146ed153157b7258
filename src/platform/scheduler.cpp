/*
 * Keeps routines and timed calls in one list and runs those that are due when RunDue is called
 * with a world. StartRoutine runs a routine at once up to its first wait, and RunDue then carries
 * it from wait to wait. Stopping or cancelling only marks entries dead; RunDue erases them after
 * its loop, so indices stay valid while hooks and routines call back in.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/world.h"

namespace eng {
namespace {
// Sums of 1/60 drift below the exact value; a wait is due within this margin.
constexpr double kTimeEpsilon = 1e-9;

// The world whose routine is being resumed. Only the scheduler resumes routines, so a wait
// always reads the clock of its own routine's world, whichever world is current.
World* g_resumingWorld = nullptr;
}  // namespace

namespace detail {
// Reads 0 when no routine is being resumed.
double RoutineClockTime() { return g_resumingWorld ? g_resumingWorld->time().time : 0; }
long long RoutineClockFrame() { return g_resumingWorld ? g_resumingWorld->time().frameCount : 0; }
}  // namespace detail

// Resumes can nest, because a routine may start another one before its own wait. The outer routine
// and world are therefore put back afterwards, so its next wait reads the right clock.
void Scheduler::RunUntilWait(World& world, Routine::Handle h) {
  Routine::Handle outerRoutine = std::exchange(running_, h);
  World* outerWorld = std::exchange(g_resumingWorld, &world);
  h.resume();
  g_resumingWorld = outerWorld;
  running_ = outerRoutine;
}

void Scheduler::Clear() {
  for (auto& e : entries_)
    if (e.routine) e.routine.destroy();
  entries_.clear();
}

uint64_t Scheduler::StartRoutine(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  if (!owner.object().activeInHierarchy()) {
    LogError("a routine of " + owner.TypeName() + " was not started: its object " + owner.object().name() + " is inactive");
    h.destroy();
    return 0;
  }
  uint64_t id = nextId_++;
  Entry e;
  e.id = id;
  e.owner = &owner;
  e.ownerId = detail::IdOf(&owner);
  e.routine = h;
  entries_.push_back(std::move(e));
  // An index, not a reference: the routine may start others while it runs, and the vector may then
  // reallocate.
  size_t index = entries_.size() - 1;
  // The routine runs up to its first wait now, like any plain call.
  RunUntilWait(owner.world(), h);
  Entry& started = entries_[index];
  // A routine that stopped itself was only marked dead by Kill, so its frame is freed here, once
  // it has yielded. The id is returned even if the routine has already finished.
  if (started.dead || h.done()) {
    started.dead = true;
    if (started.routine) started.routine.destroy();
    started.routine = {};
  }
  return id;
}

// Destroying a coroutine that is still executing is undefined behaviour, so the running one keeps
// its handle and whoever resumed it destroys it.
void Scheduler::Kill(Entry& e) {
  e.dead = true;
  if (e.routine && e.routine != running_) {
    e.routine.destroy();
    e.routine = {};
  }
}

void Scheduler::StopRoutine(const Component& owner, uint64_t id) {
  for (auto& e : entries_)
    if (e.id == id && e.ownerId == detail::IdOf(&owner) && e.routine) Kill(e);
}

void Scheduler::StopRoutines(const Component& owner) {
  for (auto& e : entries_)
    if (e.routine && e.ownerId == detail::IdOf(&owner)) Kill(e);
}

void Scheduler::AddTimedCall(Component& owner, std::string method, double delay, double period, bool repeat) {
  if (!owner.type().FindMethod(method)) {
    LogError("no method " + method + " on " + owner.TypeName() + " for a timed call");
    return;
  }
  World& w = owner.world();
  Entry e;
  e.id = nextId_++;
  e.owner = &owner;
  e.ownerId = detail::IdOf(&owner);
  e.method = std::move(method);
  e.start = w.time().time;
  e.startFrame = w.time().frameCount;
  e.nextDue = delay;
  e.period = period;
  e.repeat = repeat;
  entries_.push_back(std::move(e));
}

void Scheduler::CancelTimedCalls(const Component& owner, std::string_view method, bool all) {
  // Entries with a routine are skipped, so cancelling timed calls leaves the owner's routines
  // running.
  for (auto& e : entries_)
    if (!e.routine && e.ownerId == detail::IdOf(&owner) && (all || e.method == method)) e.dead = true;
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view method) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.dead && !e.routine && e.ownerId == detail::IdOf(&owner) && e.method == method;
  });
}

void Scheduler::Forget(const Component& owner) {
  for (auto& e : entries_)
    if (e.ownerId == detail::IdOf(&owner)) Kill(e);
}

size_t Scheduler::PendingCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

bool Scheduler::Resume(World& world, Entry& e) {
  const FrameTime& t = world.time();
  auto& p = e.routine.promise();
  // Every wait lasts at least until a later frame, even one of zero seconds or with a predicate
  // that is already true.
  if (t.frameCount <= p.waitStartFrame) return false;
  // With the margin, a 0.5 s wait whose summed frames reach only 0.4999999999 still ends on this
  // frame.
  if (p.waitKind == Routine::WaitKind::Seconds && t.time - p.waitStartTime < p.waitSeconds - kTimeEpsilon) return false;
  if (p.waitKind == Routine::WaitKind::Predicate && !(p.predicate && p.predicate())) return false;
  p.predicate = nullptr;
  p.waitKind = Routine::WaitKind::None;
  return true;
}

void Scheduler::RunDue(World& world) {
  const FrameTime& t = world.time();
  // The count is fixed up front, so entries added during this pass wait for the next one.
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].dead) continue;
    Component* owner = entries_[i].owner.get();
    if (!owner) {
      Kill(entries_[i]);
      continue;
    }
    if (entries_[i].routine) {
      if (!Resume(world, entries_[i])) continue;
      Routine::Handle h = entries_[i].routine;
      RunUntilWait(world, h);
      Entry& e = entries_[i];  // the vector may have grown
      if (e.dead || h.done()) {
        e.dead = true;
        h.destroy();
        e.routine = {};
      }
      continue;
    }
    Entry& e = entries_[i];
    if (t.frameCount <= e.startFrame || t.time - e.start < e.nextDue - kTimeEpsilon) continue;
    if (e.repeat) {
      // The due time advances from the previous due time, not from now, so lateness does not build
      // up: delay 0.5 and period 0.2 give 0.5, 0.7, 0.9 even if the first call comes at 0.51. A
      // late entry catches up by one call per pass.
      e.nextDue += e.period > 0 ? e.period : t.deltaTime;
    } else {
      e.dead = true;
    }
    // The method may add entries and move the vector, so the name is copied and the entry is
    // updated before the call.
    std::string method = e.method;
    owner->CallMethod(method);
  }
  std::erase_if(entries_, [](const Entry& e) { return e.dead && !e.routine; });
}

}  // namespace eng
