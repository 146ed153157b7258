#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/routine.h"

namespace eng {

class World;

// Routines and timed calls, resumed in the order they were started.
class Scheduler {
 public:
  ~Scheduler() { Clear(); }
  void Clear();
  uint64_t StartRoutine(Component& owner, Routine routine);
  void StopRoutine(const Component& owner, uint64_t id);
  void StopRoutines(const Component& owner);
  void AddTimedCall(Component& owner, std::string method, double delay, double period, bool repeat);
  void CancelTimedCalls(const Component& owner, std::string_view method, bool all);
  bool IsInvoking(const Component& owner, std::string_view method) const;
  // Ends everything owned by the component (destruction).
  void Forget(const Component& owner);
  void RunDue(World& world);
  size_t PendingCount() const;

 private:
  struct Entry {
    uint64_t id;
    Handle<Component> owner;
    SlotId ownerId;
    Routine::Handle routine;  // null for a timed call
    std::string method;
    double start = 0;
    long long startFrame = 0;
    double nextDue = 0;       // seconds after start
    double period = 0;
    bool repeat = false;
    bool dead = false;
  };
  void Kill(Entry& e);
  bool Resume(World& world, Entry& e);
  // Runs the routine up to its next wait, its waits reading this world's clock.
  void RunUntilWait(World& world, Routine::Handle h);
  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  Routine::Handle running_;  // the routine being resumed: killed ones end after it yields
};

}  // namespace eng
