#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "native/tavi/tavi_adapter.h"

namespace tavi_standin {

// The adapter's own thread: delivers answers through the registered bridge, in the order they
// were posted, each when its delay is over. It never holds its lock across the bridge call and
// frees every answer the bridge returns. Nothing is delivered before a bridge is registered.
class Courier {
 public:
  Courier() = default;
  ~Courier();
  Courier(const Courier&) = delete;
  Courier& operator=(const Courier&) = delete;

  void SetBridge(TaviBridge bridge);
  void Post(std::string message, std::chrono::milliseconds delay);
  // Delivers everything waiting, delays cut short, and returns once nothing is waiting or in
  // flight; the count still waiting (only without a bridge).
  int Drain();

 private:
  using Clock = std::chrono::steady_clock;
  struct Pending {
    std::string message;
    Clock::time_point due;
  };

  void StartLocked();
  void Run();
  bool ReadyLocked() const;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Pending> queue_;
  TaviBridge bridge_ = nullptr;
  bool inFlight_ = false;
  bool hurry_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace tavi_standin
