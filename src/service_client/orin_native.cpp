/*
 * Defines a function for each entry of the two native libraries, all going through Call, which
 * finds an entry's address on first use and keeps it in a slot. State() holds both bindings and
 * the one missing flag they share, so failing to open either library silences both.
 */
#include "service_client/orin_native.h"

#include <string>
#include <vector>

#include "platform/log.h"

namespace Orin::native {
namespace {

struct Binding {
  std::shared_ptr<eng::NativeLibrary> library;
  // Indexed by the entry's EntryId; null means not looked up yet.
  std::vector<void*> slots;
};

struct Libraries {
  Binding orin{std::make_shared<eng::NativeLibrary>(kPluginName),
               std::vector<void*>(static_cast<std::size_t>(orin_abi::kEntryCount))};
  Binding devuvazido{std::make_shared<eng::NativeLibrary>(kDevuvaZidoPluginName),
                     std::vector<void*>(static_cast<std::size_t>(devuvazido_abi::kEntryCount))};
  bool missing = false;
};

Libraries& State() {
  static Libraries libraries;
  return libraries;
}

template <class Fn, class... Args>
auto Call(Binding& binding, int index, const char* name, Args... args) {
  using Result = decltype(std::declval<Fn>()(args...));
  Libraries& state = State();
  // Comes before the slot, so even entries already bound stop being called once a library is
  // missing. Result() is zero or null, and also valid for void.
  if (state.missing) return Result();
  void*& slot = binding.slots[static_cast<std::size_t>(index)];
  if (!slot) {
    try {
      // If Address throws for a missing entry, the slot stays null, which is why the next call
      // looks again.
      slot = binding.library->Address(name);
    } catch (const eng::NativeLibraryMissing& missing) {
      state.missing = true;
      eng::LogWarning(std::string("service client unavailable, playing offline: ") + missing.what());
      return Result();
    }
  }
  return reinterpret_cast<Fn>(slot)(args...);
}

}  // namespace

bool ServiceMissing() { return State().missing; }

// The slots start empty because addresses found in the previous libraries do not belong to the new
// ones. Clearing the flag brings a client that was off back into use.
void UseLibraries(std::shared_ptr<eng::NativeLibrary> orin, std::shared_ptr<eng::NativeLibrary> devuvazido) {
  Libraries& state = State();
  state.orin = {std::move(orin), std::vector<void*>(static_cast<std::size_t>(orin_abi::kEntryCount))};
  state.devuvazido = {std::move(devuvazido), std::vector<void*>(static_cast<std::size_t>(devuvazido_abi::kEntryCount))};
  state.missing = false;
}

// The entry's name serves twice, as EntryId for the slot and as text for the lookup, so the two
// cannot drift apart. __VA_OPT__ drops the comma for entries without arguments.
#define ORIN_NATIVE_DEFINITION(result, name, params, ...)                                       \
  result name params {                                                                          \
    return Call<result(*) params>(State().orin, static_cast<int>(orin_abi::EntryId::name),     \
                                  #name __VA_OPT__(, ) __VA_ARGS__);                            \
  }
ORIN_SERVICE_ENTRIES(ORIN_NATIVE_DEFINITION)
#undef ORIN_NATIVE_DEFINITION

#define DEVUVAZIDO_NATIVE_DEFINITION(result, name, params, ...)                                 \
  result name params {                                                                          \
    return Call<result(*) params>(State().devuvazido, static_cast<int>(devuvazido_abi::EntryId::name), \
                                  #name __VA_OPT__(, ) __VA_ARGS__);                            \
  }
DEVUVAZIDO_ENTRIES(DEVUVAZIDO_NATIVE_DEFINITION)
#undef DEVUVAZIDO_NATIVE_DEFINITION

}  // namespace Orin::native
