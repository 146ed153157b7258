#include "service_client/orin_native.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace Orin::native {
namespace {

constexpr const char* kLibrary = "orin";

void* Library() {
  static void* handle = nullptr;
  if (!handle) handle = dlopen("liborin.so", RTLD_NOW);
  if (!handle)
    throw std::runtime_error(std::string("Unable to load DLL '") + kLibrary + "': The specified module could not be found.");
  return handle;
}

template <class Fn>
Fn Entry(Fn& slot, const char* name) {
  if (!slot) {
    void* address = dlsym(Library(), name);
    if (!address)
      throw std::runtime_error(std::string("Unable to find an entry point named '") + name + "' in '" + kLibrary + "'.");
    slot = reinterpret_cast<Fn>(address);
  }
  return slot;
}

}  // namespace

int Initialize(const std::uint8_t* data, std::uint32_t length) {
  static int (*fn)(const std::uint8_t*, std::uint32_t) = nullptr;
  return Entry(fn, "koriel_orin_initialize")(data, length);
}

}  // namespace Orin::native
