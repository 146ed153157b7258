/*
 * Keeps named clips behind one mutex and makes pending ones on demand, running each maker with the
 * lock released. An entry goes from Registered, possibly through Asked, to Making and then Ready,
 * or is erased when making fails. Whoever sets Making, the worker or a caller in Find, takes the
 * maker out of the entry and alone runs Make, which publishes the result and wakes every waiter.
 */
#include "platform/audio/clip_bank.h"

#include <algorithm>
#include <exception>

#include "platform/log.h"

namespace eng {

ClipBank::~ClipBank() {
  {
    // Setting the flag under the lock keeps the worker from missing it between testing its wait
    // condition and going to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    asked_.clear();
  }
  changed_.notify_all();
  // Joined with the lock released, because the worker needs the mutex to publish its clip and to
  // see the flag.
  if (worker_.joinable()) worker_.join();
}

// The caller must hold the lock, and keep it until the name is inserted.
bool ClipBank::RefuseName(const std::string& name) const {
  if (!entries_.contains(name)) return false;
  LogError("clip bank: a clip named '" + name + "' exists already");
  return true;
}

bool ClipBank::Add(ClipPtr clip) {
  if (!clip) {
    LogError("clip bank: refused an empty clip reference");
    return false;
  }
  if (auto problem = ClipProblem(*clip); !problem.empty()) {
    LogError("clip bank: refused: " + problem);
    return false;
  }
  std::lock_guard lock(mutex_);
  if (RefuseName(clip->name)) return false;
  // Copied first, since clip is moved from in the same call and the order in which arguments are
  // evaluated is not fixed.
  std::string name = clip->name;
  entries_.emplace(std::move(name), Entry{State::Ready, std::move(clip), {}});
  return true;
}

bool ClipBank::AddPending(std::string name, ClipMaker make) {
  if (name.empty() || !make) {
    LogError("clip bank: refused a pending clip without a name or a maker");
    return false;
  }
  std::lock_guard lock(mutex_);
  if (RefuseName(name)) return false;
  entries_.emplace(std::move(name), Entry{State::Registered, nullptr, std::move(make)});
  return true;
}

// Only a Registered entry is queued, so asking twice queues a name once; end() is accepted and
// ignored.
void ClipBank::Ask(Entries::iterator it) {
  if (it == entries_.end() || it->second.state != State::Registered || stopping_) return;
  it->second.state = State::Asked;
  asked_.push_back(it->first);
  if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
  changed_.notify_all();
}

void ClipBank::Prefetch(std::string_view name) {
  std::lock_guard lock(mutex_);
  Ask(entries_.find(name));
}

void ClipBank::WorkerLoop() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !asked_.empty(); });
    if (stopping_) return;
    const std::string name = std::move(asked_.front());
    asked_.pop_front();
    auto it = entries_.find(name);
    // A caller may have taken it to make it itself.
    if (it == entries_.end() || it->second.state != State::Asked) continue;
    it->second.state = State::Making;
    ClipMaker make = std::move(it->second.make);
    lock.unlock();
    Make(name, std::move(make));
    lock.lock();
  }
}

void ClipBank::Make(const std::string& name, ClipMaker make) {
  AudioClip made;
  std::string problem;
  try {
    made = make();
    // Set before the check, so a maker that leaves the name empty is not refused for it.
    made.name = name;
    problem = ClipProblem(made);
  } catch (const std::exception& e) {
    problem = "making clip '" + name + "' failed: " + e.what();
  } catch (...) {
    problem = "making clip '" + name + "' failed";
  }
  if (!problem.empty()) LogError("clip bank: " + problem);
  {
    std::lock_guard lock(mutex_);
    // The entry is sure to be found: entries are erased only in this method, and only one thread
    // makes a given entry.
    auto it = entries_.find(name);
    if (problem.empty()) {
      it->second.clip = std::make_shared<const AudioClip>(std::move(made));
      it->second.state = State::Ready;
    } else {
      entries_.erase(it);
    }
  }
  changed_.notify_all();
}

ClipPtr ClipBank::Find(std::string_view name) {
  std::unique_lock lock(mutex_);
  while (true) {
    // Looked up anew on each round, because a failed maker may have erased the entry while the
    // lock was released; the name then reads as unknown.
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    Entry& entry = it->second;
    if (entry.state == State::Ready) return entry.clip;
    if (entry.state == State::Making) {
      changed_.wait(lock);
      continue;
    }
    // Not begun: made here, so the caller waits for nothing else.
    entry.state = State::Making;
    ClipMaker make = std::move(entry.make);
    // Copied so that the name passed to Make does not live in the map node that Make may erase.
    const std::string key = it->first;
    lock.unlock();
    Make(key, std::move(make));
    lock.lock();
  }
}

ClipPtr ClipBank::FindIfReady(std::string_view name, bool* pending) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(name);
  const bool ready = it != entries_.end() && it->second.state == State::Ready;
  if (pending) *pending = it != entries_.end() && !ready;
  Ask(it);
  return ready ? it->second.clip : nullptr;
}

// Needs the lock held. A failed clip is erased and so stops counting, which lets WaitAll finish.
bool ClipBank::Busy() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.state != State::Ready; });
}

void ClipBank::WaitAll() {
  std::unique_lock lock(mutex_);
  for (auto it = entries_.begin(); it != entries_.end(); ++it) Ask(it);
  changed_.wait(lock, [this] { return !Busy(); });
}

std::vector<std::string> ClipBank::Names() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

}  // namespace eng
