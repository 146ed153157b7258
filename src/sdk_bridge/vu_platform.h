#pragma once
#include <memory>
#include <string_view>

#include "sdk_bridge/itavi.h"

namespace Tavi {

// Holder of the SDK facade, made on first use; every platform gets the Android implementation.
class VuPlatform {
 public:
  static ITavi& Instance();
  static std::string_view Version() { return "3.3.12u"; }
  static void SetPCDebug(bool open) { pcDebug_ = open; }
  static bool GetPCDebug() { return pcDebug_; }

 private:
  static inline std::unique_ptr<ITavi> instance_;
  static inline bool pcDebug_ = false;
};

// The platform-independent part of the SDK start-up.
class VuPlatformCommon {
 public:
  void Init();
};

// Forwards each operation to the native adapter entry of the same stem.
class VuPlatformAndroid : public VuPlatformCommon, public ITavi {
 public:
  void Init() override;
  void VuLogin(int platform) override;
  void VuSetPermission(int permissions) override;
  void VuQuiloLog(int level, const char* log) override;
};

}  // namespace Tavi
