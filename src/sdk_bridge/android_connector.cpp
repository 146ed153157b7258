#include "sdk_bridge/android_connector.h"

#include <dlfcn.h>

#include <stdexcept>

namespace Tavi {
namespace {

constexpr const char* kLibrary = "TaviAdapter";

void* Library() {
  static void* handle = nullptr;
  if (!handle) handle = dlopen("libTaviAdapter.so", RTLD_NOW);
  if (!handle)
    throw std::runtime_error(std::string("Unable to load DLL '") + kLibrary + "': The specified module could not be found.");
  return handle;
}

// Binds an entry once; its address is kept for the rest of the run.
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

void AndroidConnector::Login(int platform) {
  static void (*fn)(int) = nullptr;
  Entry(fn, "Login")(platform);
}

void AndroidConnector::SetPermission(int permissions) {
  static void (*fn)(int) = nullptr;
  Entry(fn, "SetPermission")(permissions);
}

void AndroidConnector::QuiloLog(int level, const std::string& log) {
  static void (*fn)(int, const char*) = nullptr;
  Entry(fn, "QuiloLog")(level, log.c_str());
}

}  // namespace Tavi
