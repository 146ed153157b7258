#pragma once
#include <memory>
#include <mutex>
#include <utility>

namespace Tavi {

// A shared pointer that any thread may read or replace in one step. Readers get their own
// reference, so what they read stays alive while they use it. (A short lock: the standard
// library's atomic shared pointer of GCC 12 releases its inner lock too weakly on loads, a real
// data race that ThreadSanitizer reports.)
template <class T>
class SharedSlot {
 public:
  explicit SharedSlot(std::shared_ptr<T> value = nullptr) : value_(std::move(value)) {}

  std::shared_ptr<T> Load() const {
    std::lock_guard hold(lock_);
    return value_;
  }
  void Store(std::shared_ptr<T> value) {
    std::lock_guard hold(lock_);
    value_.swap(value);
  }
  // Sets the value only while it is still `expected`; returns the value in force afterwards.
  std::shared_ptr<T> StoreIfUnchanged(const std::shared_ptr<T>& expected, std::shared_ptr<T> value) {
    std::lock_guard hold(lock_);
    if (value_ == expected) value_.swap(value);
    return value_;
  }
  // Replaces the value by `change(current)` in one step.
  template <class Change>
  void Update(const Change& change) {
    std::lock_guard hold(lock_);
    value_ = change(value_);
  }

 private:
  mutable std::mutex lock_;
  std::shared_ptr<T> value_;
};

}  // namespace Tavi
