#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/component.h"
#include "platform/type_match.h"

namespace eng {

// A world's components listed per registered type, each list in creation order, so a find by
// type visits only the types that match and the components they hold.
class ComponentIndex {
 public:
  void Add(Component& component);
  void Remove(Component& component);
  // Notes that a component is about to be freed; PurgeReleased drops every noted one.
  void NoteReleased(const Component& component) { dirtyTypes_.insert(component.type().index); }
  void PurgeReleased(const std::unordered_set<const void*>& released);

  // Calls visit(Component&, T*) for every component that is a T, in creation order, until it returns false.
  template <class T, class Visit>
  void ForEach(Visit&& visit) const {
    const std::vector<uint32_t>& types = TypesOf<T>();
    if (types.empty()) return;
    if (types.size() == 1) {
      for (Component* c : byType_[types.front()])
        if (!visit(*c, detail::TypeMatch<T>::Cast(c))) return;
      return;
    }
    // Several classes are a T: merge their lists by creation serial.
    std::vector<size_t> at(types.size(), 0);
    for (;;) {
      size_t pick = types.size();
      uint64_t lowest = UINT64_MAX;
      for (size_t k = 0; k < types.size(); ++k) {
        const auto& list = byType_[types[k]];
        if (at[k] < list.size() && SerialOf(list[at[k]]) < lowest) {
          lowest = SerialOf(list[at[k]]);
          pick = k;
        }
      }
      if (pick == types.size()) return;
      Component* c = byType_[types[pick]][at[pick]++];
      if (!visit(*c, detail::TypeMatch<T>::Cast(c))) return;
    }
  }

 private:
  struct MatchCache {
    uint64_t version = 0;
    std::vector<uint32_t> types;
  };

  static uint64_t SerialOf(const Component* c) { return detail::IdOf(c).serial; }

  // The types of this index whose components are a T. Cached per T until a type gains its first
  // component here; versions are unique in the process, so worlds never share a stale answer.
  template <class T>
  const std::vector<uint32_t>& TypesOf() const {
    static MatchCache cache;
    if (cache.version != version_) {
      cache.types.clear();
      for (uint32_t type : present_) {
        const auto& list = byType_[type];
        int8_t known = detail::TypeMatch<T>::Known(type);
        if (known == detail::TypeMatch<T>::kUnknown && !list.empty()) known = detail::TypeMatch<T>::Decide(*list.front());
        if (known == detail::TypeMatch<T>::kYes) cache.types.push_back(type);
      }
      cache.version = version_;
    }
    return cache.types;
  }

  std::vector<std::vector<Component*>> byType_;  // by ComponentType::index
  std::vector<uint32_t> present_;                 // types that have held a component here
  std::unordered_set<uint32_t> dirtyTypes_;
  uint64_t version_ = NextVersion();

  static uint64_t NextVersion();
};

}  // namespace eng
