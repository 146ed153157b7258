#pragma once
#include "native/tavi/tavi_adapter.h"

namespace tavi_standin {

using tavi_abi::EntryId;

// The entry a call of Run is for.
template <EntryId id>
struct Tag {};

template <EntryId id>
struct EntryResult;
#define TAVI_ENTRY_RESULT(result, name, params, ...) \
  template <>                                        \
  struct EntryResult<EntryId::name> {                \
    using Type = result;                             \
    static constexpr const char* kName = #name;      \
  };
TAVI_ADAPTER_ENTRIES(TAVI_ENTRY_RESULT)
#undef TAVI_ENTRY_RESULT

// One line on stderr, the way a device library logs: the entry's name only, never arguments.
void LogEntryLine(const char* entry, const char* what);

// Every entry the stand-in does not simulate: logs its name and answers nothing, zero or false.
// The ellipsis makes any simulated overload of Run a better match.
template <EntryId id>
typename EntryResult<id>::Type Run(Tag<id>, ...) {
  LogEntryLine(EntryResult<id>::kName, "is not simulated on the desktop");
  return typename EntryResult<id>::Type();
}

}  // namespace tavi_standin
