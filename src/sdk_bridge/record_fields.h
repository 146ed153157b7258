#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "sdk_bridge/tavi_text.h"

namespace Tavi {

// One field of an SDK record: its name, the member, and the JSON key of its accessor, which
// is "_" followed by the name unless given.
template <class Owner, class Member>
struct Field {
  const char* name;
  Member Owner::*member;
  const char* accessor = nullptr;

  bool Matches(std::string_view key) const {
    if (key == name) return true;
    if (accessor) return key == accessor;
    return key.size() == std::string_view(name).size() + 1 && key.front() == '_' && key.substr(1) == name;
  }
};
template <class Owner, class Member>
Field(const char*, Member Owner::*) -> Field<Owner, Member>;
template <class Owner, class Member>
Field(const char*, Member Owner::*, const char*) -> Field<Owner, Member>;

// A record lists its fields, its base's first, in declaration order.
template <class T>
concept SdkRecord = requires {
  T::Fields();
};

// Lists of records and nested records may be none, as JSON null makes them.
template <class T>
using RecordList = std::optional<std::vector<T>>;

template <class T>
RecordList<T> EmptyList() {
  return std::vector<T>{};
}

}  // namespace Tavi
