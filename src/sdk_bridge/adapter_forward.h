#pragma once
#include <utility>

#include "platform/native_library.h"
#include "sdk_bridge/vu_platform.h"

namespace Tavi {

// Calls an adapter entry for a facade operation. Once the library is known missing the call
// does nothing and answers none, zero or false; every other binding error passes through.
template <class Entry, class... Args>
auto Forward(const Entry& entry, Args&&... args) -> decltype(entry(std::forward<Args>(args)...)) {
  using Result = decltype(entry(std::forward<Args>(args)...));
  if (VuPlatform::AdapterMissing()) return Result();
  try {
    return entry(std::forward<Args>(args)...);
  } catch (const eng::NativeLibraryMissing& missing) {
    VuPlatform::MarkAdapterMissing(missing.what());
    return Result();
  }
}

}  // namespace Tavi
