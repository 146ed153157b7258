#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"

namespace eng {

// Callbacks of a widget. A callback added with an owner is dropped once the owner is
// destroyed, so it may safely use the owner.
template <class... Args>
class UiListeners {
 public:
  void Add(std::function<void(Args...)> callback) { entries_.push_back({{}, false, std::move(callback)}); }
  void Add(Component& owner, std::function<void(Args...)> callback) {
    entries_.push_back({&owner, true, std::move(callback)});
  }
  void Clear() { entries_.clear(); }

  // A callback may add or clear callbacks; those changes apply from the next call.
  void Call(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return e.owned && !e.owner; });
    auto now = entries_;
    for (auto& e : now)
      if (!e.owned || e.owner) e.callback(args...);
  }

 private:
  struct Entry {
    Handle<Component> owner;
    bool owned;
    std::function<void(Args...)> callback;
  };
  std::vector<Entry> entries_;
};

}  // namespace eng
