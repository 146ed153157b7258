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

// Clips by name. Clips added as pending are synthesised in order on one worker thread that the
// bank starts on first need; every call is thread-safe.
class ClipBank {
 public:
  using ClipMaker = std::function<AudioClip()>;

  ClipBank() = default;
  // Drops pending clips not yet started and waits for the one being made.
  ~ClipBank();
  ClipBank(const ClipBank&) = delete;
  ClipBank& operator=(const ClipBank&) = delete;

  // Refused (logged, nothing changes) for a null or unusable clip or a name already taken.
  bool Add(ClipPtr clip);
  // The made clip takes `name`, whatever name the maker gave it. A maker that throws or makes an
  // unusable clip is logged and its name is forgotten. A maker must not call Find on its bank.
  bool AddPending(std::string name, ClipMaker make);
  // Waits while the clip is pending, so a caller never sees it half-built. nullptr when unknown.
  ClipPtr Find(std::string_view name) const;
  // Never waits: the clip when it is made; nullptr when it is unknown or, with `pending` set,
  // still being made.
  ClipPtr FindIfReady(std::string_view name, bool* pending = nullptr) const;
  void WaitAll() const;
  // Ready and pending names, sorted.
  std::vector<std::string> Names() const;

 private:
  struct Entry {
    ClipPtr clip;  // null while pending
  };
  struct Job {
    std::string name;
    ClipMaker make;
  };

  bool RefuseName(const std::string& name) const;
  void WorkerLoop();
  void Finish(const std::string& name, AudioClip made, std::string problem);

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::deque<Job> jobs_;
  int jobsRunning_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace eng
