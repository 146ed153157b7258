#pragma once
#include <memory>

#include "native/tavi/tavi_adapter.h"
#include "platform/native_library.h"
#include "sdk_bridge/adapter_call.h"

namespace Tavi {

// The binding to the native SDK adapter library "TaviAdapter": one static callable per entry,
// with the entry's exact name and parameters, made from the library's list of signatures.
// Texts cross as UTF-8 (none as NULL), returned texts are copied and freed, truth values are
// 32-bit integers, byte arrays pass in place after their length is checked against them.
// Each entry binds at its first successful call into an atomic slot. A missing library or
// entry throws eng::NativeLibraryMissing / eng::NativeEntryMissing with the entry's own
// message, and the next call tries again; the other entries are unaffected.
class AndroidConnector {
 public:
#define TAVI_CONNECTOR_ENTRY(result, name, params, ...) \
  static constexpr adapter::EntryCall<result params> name{#name, tavi_abi::EntryId::name};
  TAVI_ADAPTER_ENTRIES(TAVI_CONNECTOR_ENTRY)
#undef TAVI_CONNECTOR_ENTRY

  // Entries come from this library from now on, every slot emptied. Tests hand in an
  // in-process table; nothing else calls it.
  static void UseLibrary(std::shared_ptr<eng::NativeLibrary> library);
};

}  // namespace Tavi
