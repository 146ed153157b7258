#pragma once
#include <coroutine>
#include <functional>
#include <utility>

namespace eng {

// A routine is a C++20 coroutine owned by a component (see Component::StartRoutine). Write
// routines as named member functions: lambda captures would dangle across suspension.
class Routine {
 public:
  enum class WaitKind { None, Seconds, Predicate };

  struct promise_type {
    WaitKind waitKind = WaitKind::None;
    double waitSeconds = 0;
    double waitStartTime = 0;
    long long waitStartFrame = 0;
    std::function<bool()> predicate;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
double RoutineClockTime();
long long RoutineClockFrame();
}  // namespace detail

// Resumes at the first later frame whose game time since the wait began is at least `seconds`;
// never in the frame that started the wait, so Wait(0) means the next frame.
struct Wait {
  explicit Wait(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.waitKind = Routine::WaitKind::Seconds;
    p.waitSeconds = seconds;
    p.waitStartTime = detail::RoutineClockTime();
    p.waitStartFrame = detail::RoutineClockFrame();
  }
  void await_resume() const noexcept {}
};

struct NextFrame : Wait {
  NextFrame() : Wait(0) {}
};

// Polls the predicate once per frame from the next frame on; resumes when it holds.
struct Until {
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.waitKind = Routine::WaitKind::Predicate;
    p.predicate = std::move(predicate);
    p.waitStartFrame = detail::RoutineClockFrame();
  }
  void await_resume() const noexcept {}
};

}  // namespace eng
