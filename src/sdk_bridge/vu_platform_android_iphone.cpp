// Operations that exist only on iPhone: on this build each logs and fails.
#include <stdexcept>
#include <string>

#include "sdk_bridge/tavi_util.h"
#include "sdk_bridge/vu_platform_android.h"

namespace Tavi {
namespace {

// The log line goes out before the throw, so a trace remains even when a caller catches the error.
// The operation name goes into the exception text only. As the function is noreturn, the callers
// below need no return statement even where they declare a result.
[[noreturn]] void OnlyOnIPhone(const char* operation) {
  TaviUtil::Log("Error : This interface is only use in iOS!");
  throw std::logic_error(std::string(operation) + " is only available on iPhone");
}

}  // namespace

// Parameters are unnamed because none is used; the call fails whatever it was given.
void VuPlatformAndroid::VuSendToKesto(eKestoScene, TextIn, TextIn, TextIn, const Bytes&, std::int32_t) {
  OnlyOnIPhone("VuSendToKesto");
}
void VuPlatformAndroid::VuSendToKestoWithPhoto(eKestoScene, const Bytes&, std::int32_t) {
  OnlyOnIPhone("VuSendToKestoWithPhoto");
}
// Only the iPhone record lands here; the Android record has a working overload.
std::int64_t VuPlatformAndroid::VuAddLocalNotification(const LocalMessageIOS&) {
  OnlyOnIPhone("VuAddLocalNotification");
}
std::int64_t VuPlatformAndroid::VuAddLocalNotificationAtFront(const LocalMessageIOS&) {
  OnlyOnIPhone("VuAddLocalNotificationAtFront");
}
void VuPlatformAndroid::VuClearLocalNotification(const LocalMessageIOS&) { OnlyOnIPhone("VuClearLocalNotification"); }
void VuPlatformAndroid::VuOpenTAVILog(bool) { OnlyOnIPhone("VuOpenTAVILog"); }
Text VuPlatformAndroid::VuGetGuestID() { OnlyOnIPhone("VuGetGuestID"); }
void VuPlatformAndroid::VuResetGuestID() { OnlyOnIPhone("VuResetGuestID"); }

}  // namespace Tavi
