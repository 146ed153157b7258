/*
 * Keeps the per-type component lists and the version that tells cached type matches to refresh.
 * The version changes when an empty list gains a component; removal leaves it alone, since walking
 * an emptied list is harmless.
 */
#include "platform/component_index.h"

#include <algorithm>
#include <atomic>

#include "platform/component_type.h"

namespace eng {

uint64_t ComponentIndex::NextVersion() {
  // Starts at 1, so the 0 of an unfilled cache never matches.
  static std::atomic<uint64_t> next{1};
  return next++;
}

void ComponentIndex::Add(Component& component) {
  uint32_t type = component.type().index;
  if (type >= byType_.size()) byType_.resize(type + 1);
  auto& list = byType_[type];
  if (list.empty()) {
    // An emptied type is still in present_; the search keeps it from being listed twice.
    if (std::find(present_.begin(), present_.end(), type) == present_.end()) present_.push_back(type);
    version_ = NextVersion();
  }
  // Serials grow with every registration, so appending keeps creation order.
  list.push_back(&component);
}

void ComponentIndex::Remove(Component& component) {
  uint32_t type = component.type().index;
  if (type < byType_.size()) std::erase(byType_[type], &component);
}

void ComponentIndex::PurgeReleased(const std::unordered_set<const void*>& released) {
  for (uint32_t type : dirtyTypes_)
    std::erase_if(byType_[type], [&](const Component* c) { return released.count(c) != 0; });
  dirtyTypes_.clear();
}

}  // namespace eng
