#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/clip.h"

namespace eng {

// Clips by name. A pending clip is registered with its maker and made only once something asks
// for it: asked-for clips are made in the order asked on one worker thread that the bank starts
// on first need, and a caller that must wait for a clip not yet begun makes it itself, so it
// waits for its own clip only. Every call is thread-safe.
class ClipBank {
 public:
  using ClipMaker = std::function<AudioClip()>;

  ClipBank() = default;
  // Drops clips asked for but not begun, and waits only for the one being made.
  ~ClipBank();
  ClipBank(const ClipBank&) = delete;
  ClipBank& operator=(const ClipBank&) = delete;

  // Refused (logged, nothing changes) for a null or unusable clip or a name already taken.
  bool Add(ClipPtr clip);
  // The made clip takes `name`, whatever name the maker gave it. A maker that throws or makes an
  // unusable clip is logged and its name is forgotten. A maker must not call its own bank.
  bool AddPending(std::string name, ClipMaker make);
  // Asks for a pending clip without waiting; nothing for a ready or unknown name.
  void Prefetch(std::string_view name);
  // Waits while the clip is pending, so a caller never sees it half-built. nullptr when unknown.
  ClipPtr Find(std::string_view name);
  // Never waits: the clip when it is made; nullptr when it is unknown or, with `pending` set,
  // still to be made (it is then asked for).
  ClipPtr FindIfReady(std::string_view name, bool* pending = nullptr);
  // Asks for every pending clip and waits until all are made.
  void WaitAll();
  // Ready and pending names, sorted.
  std::vector<std::string> Names() const;

 private:
  enum class State { Registered, Asked, Making, Ready };
  struct Entry {
    State state = State::Ready;
    ClipPtr clip;    // set once ready
    ClipMaker make;  // held until the clip is begun
  };
  using Entries = std::map<std::string, Entry, std::less<>>;

  bool RefuseName(const std::string& name) const;
  // With the lock held: queues a registered clip for the worker.
  void Ask(Entries::iterator it);
  void WorkerLoop();
  // Runs the maker of an entry taken for making (without the lock) and publishes the result.
  void Make(const std::string& name, ClipMaker make);
  bool Busy() const;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  Entries entries_;
  std::deque<std::string> asked_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace eng
