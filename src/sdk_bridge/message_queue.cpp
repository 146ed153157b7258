/*
 * Passes messages between threads first in, first out, taking the lock in each operation.
 */
#include "sdk_bridge/message_queue.h"

namespace Tavi {

MessageQueue& MessageQueue::Shared() {
  static MessageQueue* queue = new MessageQueue;
  return *queue;
}

void MessageQueue::Push(QueuedMessage message) {
  std::lock_guard hold(lock_);
  messages_.push_back(std::move(message));
}

std::optional<QueuedMessage> MessageQueue::Pop() {
  std::lock_guard hold(lock_);
  if (messages_.empty()) return std::nullopt;
  // Moved out before pop_front destroys the element; the caller then handles it with the lock
  // released.
  QueuedMessage oldest = std::move(messages_.front());
  messages_.pop_front();
  return oldest;
}

// The count may be outdated once the lock is released, so use Pop to test for work.
std::size_t MessageQueue::Size() const {
  std::lock_guard hold(lock_);
  return messages_.size();
}

}  // namespace Tavi
