#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "sdk_bridge/shared_slot.h"

namespace Tavi {

// The handlers of one event, each kept with the object that subscribed it. Subscribing appends,
// unsubscribing takes out that object's last subscription; both replace the whole list in one
// step, so any thread may change the list and no concurrent change is lost. A raise reads the
// list once and calls it outside any lock: a change made during a raise counts from the next
// one, and a handler may subscribe or unsubscribe while it runs.
template <class Signature>
class HandlerList {
 public:
  struct Entry {
    const void* owner;
    std::function<Signature> handler;
  };
  using List = std::vector<Entry>;

  void Add(const void* owner, std::function<Signature> handler) {
    Replace([&](List& list) { list.push_back({owner, handler}); });
  }
  void Remove(const void* owner) {
    Replace([&](List& list) {
      for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->owner == owner) {
          list.erase(std::next(it).base());
          return;
        }
      }
    });
  }
  std::shared_ptr<const List> Snapshot() const { return list_.Load(); }
  std::size_t Count() const { return Snapshot()->size(); }

 private:
  template <class Change>
  void Replace(const Change& change) {
    list_.Update([&](const std::shared_ptr<const List>& current) {
      auto next = std::make_shared<List>(*current);
      change(*next);
      return std::shared_ptr<const List>(std::move(next));
    });
  }

  SharedSlot<const List> list_{std::make_shared<const List>()};
};

// What a raise does after a handler throws: the SDK's own events end the raise there; the
// service client's events go on with the next handler. Either way the failure is logged.
enum class AfterHandlerFailure { SkipTheRest, RunTheRest };

// A multicast event at an SDK boundary.
template <class... Args>
class Multicast {
 public:
  using Handler = std::function<void(Args...)>;

  explicit Multicast(std::string name, AfterHandlerFailure afterFailure = AfterHandlerFailure::RunTheRest)
      : name_(std::move(name)), afterFailure_(afterFailure) {}

  void Add(const void* owner, Handler handler) { handlers_.Add(owner, std::move(handler)); }
  void Remove(const void* owner) { handlers_.Remove(owner); }
  std::size_t Count() const { return handlers_.Count(); }

  // Calls the handlers in subscription order with the same arguments.
  void Raise(Args... args) const {
    const auto handlers = handlers_.Snapshot();
    for (const auto& entry : *handlers) {
      try {
        entry.handler(args...);
      } catch (const std::exception& e) {
        eng::LogError(name_ + " handler failed: " + e.what());
        if (afterFailure_ == AfterHandlerFailure::SkipTheRest) return;
      } catch (...) {
        eng::LogError(name_ + " handler failed");
        if (afterFailure_ == AfterHandlerFailure::SkipTheRest) return;
      }
    }
  }

 private:
  std::string name_;
  AfterHandlerFailure afterFailure_;
  HandlerList<void(Args...)> handlers_;
};

// An event whose handlers answer: the answer is the last handler's, the fallback when there
// are none or when a handler fails (logged; the handlers after it are skipped).
template <class R>
class Query {
 public:
  using Handler = std::function<R()>;

  Query(std::string name, R fallback) : name_(std::move(name)), fallback_(std::move(fallback)) {}

  void Add(const void* owner, Handler handler) { handlers_.Add(owner, std::move(handler)); }
  void Remove(const void* owner) { handlers_.Remove(owner); }
  std::size_t Count() const { return handlers_.Count(); }

  R Ask() const {
    const auto handlers = handlers_.Snapshot();
    if (handlers->empty()) return fallback_;
    R answer = fallback_;
    for (const auto& entry : *handlers) {
      try {
        answer = entry.handler();
      } catch (const std::exception& e) {
        eng::LogError(name_ + " handler failed: " + e.what());
        return fallback_;
      } catch (...) {
        eng::LogError(name_ + " handler failed");
        return fallback_;
      }
    }
    return answer;
  }

 private:
  std::string name_;
  R fallback_;
  HandlerList<R()> handlers_;
};

}  // namespace Tavi
