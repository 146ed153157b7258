/*
 * Finds adapter entries by name in the current library and caches each address in an atomic slot
 * indexed by entry id. An EntryCall asks Bind for the address first, then has its byte lengths
 * checked, and only then calls the entry.
 */
#include "sdk_bridge/android_connector.h"

#include <array>
#include <atomic>
#include <stdexcept>
#include <string>

#include "sdk_bridge/shared_slot.h"

namespace Tavi {
namespace {

struct Binding {
  SharedSlot<eng::NativeLibrary> library{std::make_shared<eng::NativeLibrary>("TaviAdapter")};
  std::array<std::atomic<void*>, tavi_abi::kEntryCount> slots{};
};

Binding& State() {
  static Binding binding;
  return binding;
}

}  // namespace

void* adapter::Bind(tavi_abi::EntryId id, const char* name) {
  std::atomic<void*>& slot = State().slots[static_cast<std::size_t>(id)];
  // Threads that meet an empty slot together may each look the name up and store what they found;
  // no lock is taken.
  if (void* bound = slot.load(std::memory_order_acquire)) return bound;
  void* address = State().library.Load()->Address(name);
  slot.store(address, std::memory_order_release);
  return address;
}

void adapter::CheckByteLength(const char* entry, const Bytes& bytes, std::int32_t length) {
  const std::size_t size = bytes ? bytes->size() : 0;
  if (length < 0 || static_cast<std::size_t>(length) > size)
    throw std::invalid_argument(std::string("'") + entry + "': a byte length of " + std::to_string(length) +
                                " does not fit an array of " + std::to_string(size) + " bytes");
}

void AndroidConnector::UseLibrary(std::shared_ptr<eng::NativeLibrary> library) {
  State().library.Store(std::move(library));
  for (std::atomic<void*>& slot : State().slots) slot.store(nullptr);
}

}  // namespace Tavi
