#include "sdk_bridge/vu_platform.h"

#include <string>

#include "platform/world.h"
#include "sdk_bridge/android_connector.h"
#include "sdk_bridge/message_center.h"
#include "sdk_bridge/tavi_codes.h"
#include "sdk_bridge/tavi_util.h"

namespace Tavi {

ITavi& VuPlatform::Instance() {
  if (!instance_) instance_ = std::make_unique<VuPlatformAndroid>();
  return *instance_;
}

void VuPlatformCommon::Init() {
  const std::string line = "TAVI Engine Version : " + std::string(VuPlatform::Version());
  TaviUtil::Log(line);
  VuPlatform::Instance().VuQuiloLog(eQuiloLogLevel::eQuiloLogLevel_D, line.c_str());
  if (eng::World* world = eng::World::Current()) MessageCenter::Instance(*world).Init();
  VuPlatform::Instance().VuSetPermission(ePermission::eOPEN_ALL);
}

void VuPlatformAndroid::Init() { VuPlatformCommon::Init(); }

void VuPlatformAndroid::VuLogin(int platform) { AndroidConnector::Login(platform); }

void VuPlatformAndroid::VuSetPermission(int permissions) { AndroidConnector::SetPermission(permissions); }

void VuPlatformAndroid::VuQuiloLog(int level, const char* log) { AndroidConnector::QuiloLog(level, log ? log : ""); }

}  // namespace Tavi
