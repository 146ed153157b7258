#include "service_client/orin_native.h"

#include "platform/native_library.h"

namespace Orin::native {
namespace {

eng::NativeLibrary& Library() {
  static eng::NativeLibrary library("orin");
  return library;
}

template <class Fn>
Fn Entry(Fn& slot, const char* name) {
  return Library().Entry(slot, name);
}

}  // namespace

int Initialize(const std::uint8_t* data, std::uint32_t length) {
  static int (*fn)(const std::uint8_t*, std::uint32_t) = nullptr;
  return Entry(fn, "koriel_orin_initialize")(data, length);
}

}  // namespace Orin::native
