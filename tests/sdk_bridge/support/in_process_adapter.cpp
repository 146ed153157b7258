/*
 * Serves the adapter's entry points from a table of function addresses instead of a loaded file.
 * The constructor fills the table, Open hands out the object itself as the handle, and Find notes
 * each name before looking it up, so failed lookups are listed too.
 */
#include "support/in_process_adapter.h"

#include "native/tavi/tavi_adapter.h"
#include "sdk_bridge/vu_platform.h"

namespace sdk_test {

InProcessAdapter::InProcessAdapter() : eng::NativeLibrary("TaviAdapter") {
// Expanded once per listed entry, with the entry's name as the key.
#define TAVI_TABLE_ENTRY(result, name, params, ...) table_[#name] = reinterpret_cast<void*>(&tavi_abi::name);
  TAVI_ADAPTER_ENTRIES(TAVI_TABLE_ENTRY)
#undef TAVI_TABLE_ENTRY
  table_["TaviAdapterControl"] = reinterpret_cast<void*>(&tavi_abi::TaviAdapterControl);
  table_["TaviAdapterDrain"] = reinterpret_cast<void*>(&tavi_abi::TaviAdapterDrain);
}

void* InProcessAdapter::Open() { return missing_ ? nullptr : this; }

void* InProcessAdapter::Find(void*, const char* entry) {
  lookups_.emplace_back(entry);
  const auto it = table_.find(entry);
  return it == table_.end() ? nullptr : it->second;
}

std::shared_ptr<InProcessAdapter> UseInProcessAdapter() {
  auto adapter = std::make_shared<InProcessAdapter>();
  Tavi::VuPlatform::UseAdapterLibrary(adapter);
  return adapter;
}

}  // namespace sdk_test
