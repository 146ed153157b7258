/*
 * Callers and one worker thread share the queue, the bridge and the flags under mutex_, and signal
 * changed_ when they alter them. The first Post or SetBridge starts the worker, which sleeps until
 * the front message is due and runs until the destructor sets stop_ and joins it.
 */
#include "native/tavi/courier.h"

#include <cstdlib>

namespace tavi_standin {

Courier::~Courier() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Courier::SetBridge(TaviBridge bridge) {
  {
    std::lock_guard lock(mutex_);
    bridge_ = bridge;
    StartLocked();
  }
  changed_.notify_all();
}

void Courier::Post(std::string message, std::chrono::milliseconds delay) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(message), Clock::now() + delay});
    StartLocked();
  }
  changed_.notify_all();
}

int Courier::Drain() {
  std::unique_lock lock(mutex_);
  hurry_ = true;
  changed_.notify_all();
  changed_.wait(lock, [this] { return !bridge_ || (queue_.empty() && !inFlight_); });
  hurry_ = false;
  return static_cast<int>(queue_.size());
}

void Courier::StartLocked() {
  if (!thread_.joinable()) thread_ = std::thread(&Courier::Run, this);
}

bool Courier::ReadyLocked() const {
  // Looks only at the front: a message due in 100 ms behind one due in 20 s waits the 20 s.
  return bridge_ && !queue_.empty() && (hurry_ || queue_.front().due <= Clock::now());
}

void Courier::Run() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (!ReadyLocked()) {
      if (bridge_ && !queue_.empty()) {
        changed_.wait_until(lock, queue_.front().due);
      } else {
        changed_.wait(lock);
      }
      // Check everything again, since the wake-up may be spurious or come from another change.
      continue;
    }
    Pending next = std::move(queue_.front());
    queue_.pop_front();
    const TaviBridge bridge = bridge_;
    inFlight_ = true;
    lock.unlock();
    std::free(bridge(next.message.c_str()));
    lock.lock();
    inFlight_ = false;
    changed_.notify_all();
  }
}

}  // namespace tavi_standin
