/*
 * Creates the SDK facade on first use, records a missing adapter library, and runs the shared
 * start-up steps. Init goes back through Instance, so its log and permission calls take the same
 * path as any other facade call.
 */
#include "sdk_bridge/vu_platform.h"

#include <string>

#include "platform/log.h"
#include "platform/world.h"
#include "sdk_bridge/android_connector.h"
#include "sdk_bridge/message_center.h"
#include "sdk_bridge/quilo_agent.h"
#include "sdk_bridge/tavi_util.h"
#include "sdk_bridge/vu_platform_android.h"

namespace Tavi {

ITavi& VuPlatform::Instance() {
  if (!instance_) instance_ = std::make_unique<VuPlatformAndroid>();
  return *instance_;
}

void VuPlatform::MarkAdapterMissing(std::string_view reason) {
  // exchange returns the previous value, so only the first caller gets past this line and logs.
  if (adapterMissing_.exchange(true)) return;
  eng::LogWarning("TAVI SDK unavailable, playing offline: " + std::string(reason));
}

void VuPlatform::UseAdapterLibrary(std::shared_ptr<eng::NativeLibrary> library) {
  AndroidConnector::UseLibrary(std::move(library));
  adapterMissing_.store(false);
}

void VuPlatformCommon::Init() {
  const std::string line = "TAVI Engine Version : " + std::string(VuPlatform::Version());
  TaviUtil::Log(line);
  VuPlatform::Instance().VuQuiloLog(eQuiloLogLevel_D, line);
  // Without a current world the message center is not initialised here, yet the steps below still
  // run.
  if (eng::World* world = eng::World::Current()) MessageCenter::Instance(*world).Init();
  VuPlatform::Instance().VuSetPermission(ePermission::eOPEN_ALL);
  QuiloAgent::ConfigCrashReporter(1, 4);
  QuiloAgent::ConfigDebugMode(false);
  QuiloAgent::ConfigAutoReportLogLevel(LogSeverity::LogException);
  QuiloAgent::EnableExceptionHandler();
}

}  // namespace Tavi
