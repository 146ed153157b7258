#pragma once

namespace Tavi {

// The SDK facade as the game reaches it through VuPlatform::Instance.
class ITavi {
 public:
  virtual ~ITavi() = default;
  // SDK start-up: version line, crash-report log, callback object, permissions.
  virtual void Init() = 0;
  virtual void VuLogin(int platform) = 0;
  virtual void VuSetPermission(int permissions) = 0;
  virtual void VuQuiloLog(int level, const char* log) = 0;
};

}  // namespace Tavi
