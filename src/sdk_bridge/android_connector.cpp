#include "sdk_bridge/android_connector.h"

#include "platform/native_library.h"

namespace Tavi {
namespace {

eng::NativeLibrary& Library() {
  static eng::NativeLibrary library("TaviAdapter");
  return library;
}

template <class Fn>
Fn Entry(Fn& slot, const char* name) {
  return Library().Entry(slot, name);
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
