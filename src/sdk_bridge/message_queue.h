#pragma once
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "platform/json/json.h"

namespace Tavi {

// One message the callback took for the main thread: its handler's name and the whole message
// already read, or, when the callback refused it, why.
struct QueuedMessage {
  std::string method;
  eng::Json message;
  std::string refusal;
};

// The callback's queue, shared by the adapter's threads and the main thread; the lock is held
// only to add or take one message. It exists from first use and is never destroyed, so a late
// delivery while the process ends finds it.
class MessageQueue {
 public:
  static MessageQueue& Shared();

  void Push(QueuedMessage message);
  // The oldest message, if any.
  std::optional<QueuedMessage> Pop();
  std::size_t Size() const;

 private:
  MessageQueue() = default;
  mutable std::mutex lock_;
  std::deque<QueuedMessage> messages_;
};

}  // namespace Tavi
