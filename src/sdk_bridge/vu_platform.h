#pragma once
#include <atomic>
#include <memory>
#include <string_view>

#include "platform/native_library.h"
#include "sdk_bridge/itavi.h"

namespace Tavi {

// Holder of the SDK facade, made on first use; every platform gets the Android implementation.
class VuPlatform {
 public:
  static ITavi& Instance();
  static std::string_view Version() { return "3.3.12u"; }
  static void SetPCDebug(bool open) { pcDebug_ = open; }
  static bool GetPCDebug() { return pcDebug_; }

  // The adapter library could not be opened: the SDK is unavailable for the rest of the run
  // and every operation does nothing (answering none, zero or false). Marked once, with one
  // log line.
  static bool AdapterMissing() { return adapterMissing_.load(); }
  static void MarkAdapterMissing(std::string_view reason);

  // Tests: the adapter's entries come from this library from now on, the mark cleared.
  static void UseAdapterLibrary(std::shared_ptr<eng::NativeLibrary> library);

 private:
  static inline std::unique_ptr<ITavi> instance_;
  static inline bool pcDebug_ = false;
  static inline std::atomic<bool> adapterMissing_{false};
};

// The platform-independent part of the SDK start-up.
class VuPlatformCommon {
 public:
  void Init();
};

}  // namespace Tavi
