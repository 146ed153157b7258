/*
 * Lets a scene start the crash agent: OnCreate applies the settings, starts the agent and removes
 * the component. The settings go first because InitWithAppId reads the defaults when it runs.
 */
#include "sdk_bridge/quilo_init.h"

#include <map>
#include <string>

#include "platform/component_type.h"
#include "platform/render/screen.h"
#include "platform/world.h"
#include "sdk_bridge/quilo_agent.h"

namespace Tavi {
namespace {

// Device facts for the service; the agent stores the provider and never calls it.
std::map<std::string, std::string> ExtraData() {
  // A screen of 1920 by 1080 gives "1920x1080"; the device and memory entries are fixed texts.
  QuiloAgent::PrintLog(LogSeverity::Log, "extra handler");
  const eng::ScreenInfo& screen = eng::Screen();
  return {{"ScreenSolution", std::to_string(screen.width) + "x" + std::to_string(screen.height)},
          {"deviceModel", "desktop"},
          {"deviceName", "desktop"},
          {"deviceType", "Desktop"},
          {"deviceUId", ""},
          {"gDId", ""},
          {"gDName", ""},
          {"gDVdr", ""},
          {"gDVer", ""},
          {"gDVdrID", ""},
          {"graphicsMemorySize", "0"},
          {"systemMemorySize", "0"},
          {"engineVersion", QuiloAgent::EngineVersion()}};
}

}  // namespace

void QuiloInit::OnCreate() {
  QuiloAgent::ConfigDebugMode(false);
  QuiloAgent::ConfigDefault(std::nullopt, std::nullopt, std::nullopt, 0);
  QuiloAgent::ConfigAutoReportLogLevel(LogSeverity::LogError);
  QuiloAgent::ConfigAutoQuitApplication(false);
  QuiloAgent::InitWithAppId(QuiloAppID);
  // Only prints a debug line, if debug mode is on, once the call above has started the agent; with
  // an empty id it turns capture on.
  QuiloAgent::EnableExceptionHandler();
  QuiloAgent::SetLogCallbackExtrasHandler(ExtraData);
  // Kept last, so that nothing uses the component after it is given up.
  world().DestroyComponent(this);
}

}  // namespace Tavi

RS_REGISTER_COMPONENT(Tavi::QuiloInit, "QuiloInit") {}
