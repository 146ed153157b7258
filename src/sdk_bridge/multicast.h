#pragma once
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace Tavi {

// A multicast event at an SDK boundary. Handlers are kept with the object that subscribed them;
// Remove takes out that object's last subscription. Raising calls the handlers in subscription
// order with the same arguments; an exception thrown by a handler is caught and logged, and the
// remaining handlers still run.
template <class... Args>
class Multicast {
 public:
  using Handler = std::function<void(Args...)>;

  explicit Multicast(std::string name) : name_(std::move(name)) {}

  void Add(const void* owner, Handler handler) { handlers_.push_back({owner, std::move(handler)}); }
  void Remove(const void* owner) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      if (it->owner == owner) {
        handlers_.erase(std::next(it).base());
        return;
      }
    }
  }
  std::size_t Count() const { return handlers_.size(); }

  void Raise(Args... args) const {
    // A handler may subscribe or unsubscribe while it runs.
    const auto handlers = handlers_;
    for (const auto& entry : handlers) {
      try {
        entry.handler(args...);
      } catch (const std::exception& e) {
        eng::LogError(name_ + " handler failed: " + e.what());
      } catch (...) {
        eng::LogError(name_ + " handler failed");
      }
    }
  }

 private:
  struct Entry {
    const void* owner;
    Handler handler;
  };
  std::string name_;
  std::vector<Entry> handlers_;
};

}  // namespace Tavi
