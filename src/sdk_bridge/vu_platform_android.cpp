// Start-up, login, permissions, queries and the services of the SDK facade.
#include "sdk_bridge/vu_platform_android.h"

#include <string>

#include "platform/json/writer.h"
#include "sdk_bridge/adapter_forward.h"
#include "sdk_bridge/android_connector.h"
#include "sdk_bridge/message_center.h"
#include "sdk_bridge/standin_root_setting.h"

namespace Tavi {
namespace {

using C = AndroidConnector;

// Writes the pairs as one JSON object text. Assignment by key means a repeated key keeps its last
// value: the pairs a=1, a=2 leave a single a with "2". An empty dictionary still gives an object
// with no keys, not none, so the entry receives a present text in both cases.
Text DictionaryText(const TextDictionary& dictionary) {
  eng::Json object = eng::Json::object();
  for (const auto& [key, value] : dictionary) object[key] = value;
  return eng::WriteJson(object);
}

}  // namespace

// The order matters. The root setting is exported before anything here calls the adapter. The
// common part then runs the message center's Init, when there is a world, before MessageConsumer
// is handed over, so the adapter does not get the consumer ahead of that set-up. The version
// report goes last, with the bridge already set.
void VuPlatformAndroid::Init() {
  ExportStandinRootSetting();
  VuPlatformCommon::Init();
  Forward(C::setBridge, &MessageCenter::MessageConsumer);
  reportData();
}

// Sends an event name and a JSON object with one key, here taviEngineVersion with "3.3.12u".
// Version returns a view, so it is copied into a string to become a JSON value.
void VuPlatformAndroid::reportData() {
  const eng::Json report = {{"taviEngineVersion", std::string(VuPlatform::Version())}};
  Forward(C::ReportEngineData, Text("engine_version_report"), Text(eng::WriteJson(report)));
}

void VuPlatformAndroid::VuLogin(ePlatform platform) { Forward(C::Login, platform); }
// overtime goes to the adapter unchanged, with no range check here. The answer is the entry's own
// number, or zero once the adapter is marked missing, so zero alone does not show that the adapter
// was reached.
std::int32_t VuPlatformAndroid::VuLoginOpt(ePlatform platform, std::int32_t overtime) {
  return Forward(C::LoginOpt, platform, overtime);
}
void VuPlatformAndroid::VuQrCodeLogin(ePlatform platform) { Forward(C::QrCodeLogin, platform); }
// False can be the adapter's own answer or the sign of a missing adapter library; the two look the
// same to the caller.
bool VuPlatformAndroid::VuLogout() { return Forward(C::Logout); }

// A none record, which is also what a missing adapter gives, becomes a default LoginRet without
// any parsing. A text that is present but empty still goes to ParseJson.
LoginRet VuPlatformAndroid::VuGetLoginRecord() {
  const Text record = Forward(C::GetLoginRecord);
  return record ? LoginRet::ParseJson(*record) : LoginRet();
}

bool VuPlatformAndroid::VuSwitchUser(bool switchToLaunchUser) { return Forward(C::SwitchUser, switchToLaunchUser); }
// VuPlatformCommon::Init calls this with eOPEN_ALL, so a value set before start-up is followed by
// that one; a different choice has to be made after Init.
void VuPlatformAndroid::VuSetPermission(std::int32_t permissions) { Forward(C::SetPermission, permissions); }
void VuPlatformAndroid::VuRefreshYxToken() { Forward(C::RefreshYxToken); }
// The record crosses as a single JSON text, so the keys ParamsJson writes are what the adapter
// receives.
void VuPlatformAndroid::VuRealNameAuth(const RealNameAuthInfo& info) {
  Forward(C::RealNameAuth, Text(eng::WriteJson(ParamsJson(info))));
}
void VuPlatformAndroid::VuLoginWithLocalInfo() { Forward(C::LoginWithLocalInfo); }
std::int32_t VuPlatformAndroid::VuGetPaytokenValidTime() { return Forward(C::GetPaytokenValidTime); }

void VuPlatformAndroid::VuFeedback(TextIn body) { Forward(C::FeedbackWithBody, body); }
// Both flags are bools passed by position, so swapping them would still compile.
void VuPlatformAndroid::VuEnableCrashReport(bool bQyrEnable, bool bPoxEnable) {
  Forward(C::EnableCrashReport, bQyrEnable, bPoxEnable);
}
// An empty eventList is sent as an empty JSON object, and name is forwarded as given, even when
// none.
void VuPlatformAndroid::VuReportEvent(TextIn name, const TextDictionary& eventList, bool isRealTime) {
  Forward(C::ReportEvent, name, DictionaryText(eventList), isRealTime);
}
Text VuPlatformAndroid::VuGetVersion() { return Forward(C::GetVersion); }
Text VuPlatformAndroid::VuGetChannelId() { return Forward(C::GetChannelId); }
Text VuPlatformAndroid::VuGetPlatformAPPVersion(ePlatform platform) {
  return Forward(C::GetPlatformAPPVersion, platform);
}
Text VuPlatformAndroid::VuGetRegisterChannelId() { return Forward(C::GetRegisterChannelId); }
bool VuPlatformAndroid::VuIsPlatformInstalled(ePlatform platform) { return Forward(C::IsPlatformInstalled, platform); }
Text VuPlatformAndroid::VuGetPfKey() { return Forward(C::GetPfKey); }
Text VuPlatformAndroid::VuGetPf() { return Forward(C::GetPf); }

void VuPlatformAndroid::VuShowNotice(TextIn scene) { Forward(C::ShowNotice, scene); }
void VuPlatformAndroid::VuHideScrollNotice() { Forward(C::HideScrollNotice); }
void VuPlatformAndroid::VuOpenUrl(TextIn openUrl, TextIn algorithm) { Forward(C::OpenUrl, openUrl, algorithm); }
// The variant with a direction has an entry of its own, OpenUrlWithScreenDir, which takes the
// direction between the address and the algorithm.
void VuPlatformAndroid::VuOpenUrl(TextIn openUrl, eTAVI_SCREENDIR screendir, TextIn algorithm) {
  Forward(C::OpenUrlWithScreenDir, openUrl, screendir, algorithm);
}
Text VuPlatformAndroid::VuGetEncodeUrl(TextIn openUrl, TextIn algorithm) {
  return Forward(C::GetEncodeUrl, openUrl, algorithm);
}
// None gives an empty list, so the caller cannot tell a missing adapter from a scene without
// notices.
std::vector<NoticeInfo> VuPlatformAndroid::VuGetNoticeData(TextIn scene) {
  const Text notices = Forward(C::GetNoticeData, scene);
  return notices ? NoticeInfoList::ParseJson(*notices) : std::vector<NoticeInfo>{};
}
// Seven texts come before the direction. They share one type, so the compiler cannot catch two of
// them changing places.
void VuPlatformAndroid::VuOpenOvuCenter(TextIn gameName, TextIn actChannelId, TextIn zoneId, TextIn platformId,
                                        TextIn partitionId, TextIn roleId, TextIn extra, eTAVI_SCREENDIR screenDir) {
  Forward(C::OpenOvuCenter, gameName, actChannelId, zoneId, platformId, partitionId, roleId, extra, screenDir);
}

void VuPlatformAndroid::VuGetNearbyPersonInfo() { Forward(C::GetNearbyPersonInfo); }
bool VuPlatformAndroid::VuCleanLocation() { return Forward(C::CleanLocation); }
bool VuPlatformAndroid::VuGetLocationInfo() { return Forward(C::GetLocationInfo); }
void VuPlatformAndroid::VuGetCountryFromIP() { Forward(C::GetCountryFromIP); }

void VuPlatformAndroid::VuStartGameStatus(TextIn status) { Forward(C::StartGameStatus, status); }
// succ and errorCode are both int32 and travel in this order after the status.
void VuPlatformAndroid::VuEndGameStatus(TextIn status, std::int32_t succ, std::int32_t errorCode) {
  Forward(C::EndGameStatus, status, succ, errorCode);
}
void VuPlatformAndroid::VuSetPushTag(TextIn tag) { Forward(C::SetPushTag, tag); }
void VuPlatformAndroid::VuDeletePushTag(TextIn tag) { Forward(C::DeletePushTag, tag); }
void VuPlatformAndroid::VuClearLocalNotifications() { Forward(C::ClearLocalNotifications); }
// The message crosses as one JSON text built by ParamsJson. The 64-bit answer is returned without
// narrowing, and is zero when the adapter is missing.
std::int64_t VuPlatformAndroid::VuAddLocalNotification(const LocalMessageAndroid& msg) {
  return Forward(C::AddLocalNotification, Text(eng::WriteJson(ParamsJson(msg))));
}

// The common start-up logs the version through this method before the bridge is set, so it must
// not come to depend on a finished Init.
void VuPlatformAndroid::VuQuiloLog(eQuiloLogLevel level, TextIn log) { Forward(C::QuiloLog, level, log); }
void VuPlatformAndroid::VuReportMorvan(TextIn serialNumber) { Forward(C::ReportMorvan, serialNumber); }
// ext_info is flattened by DictionaryText and goes last, after the three exception texts.
void VuPlatformAndroid::VuReportException(eExceptionType exception_type, TextIn exception_name, TextIn exception_msg,
                                          TextIn exception_stack, const TextDictionary& ext_info) {
  Forward(C::ReportException, exception_type, exception_name, exception_msg, exception_stack, DictionaryText(ext_info));
}
void VuPlatformAndroid::VuLogSDKPlatformVersion() { Forward(C::LogSDKPlatformVersion); }

void VuPlatformAndroid::VuOpenFullScreenWebViewWithJson(TextIn jsonStr) {
  Forward(C::OpenFullScreenWebViewWithJson, jsonStr);
}
std::int32_t VuPlatformAndroid::VuOpenEmbeddedWebView(TextIn url) { return Forward(C::OpenEmbeddedWebView, url); }
// lens is the caller's figure and is not compared with the length of data here.
std::int32_t VuPlatformAndroid::VuOpenEmbeddedWebViews(TextIn charset, TextIn data, std::int32_t lens) {
  return Forward(C::OpenEmbeddedWebViews, charset, data, lens);
}
std::int32_t VuPlatformAndroid::VuCloseEmbeddedWebView() { return Forward(C::CloseEmbeddedWebView); }
void VuPlatformAndroid::VuCallToEmbeddedWebView(TextIn embeddedParams) {
  Forward(C::CallToEmbeddedWebView, embeddedParams);
}
// The array and its length are separate arguments, and the length is not derived from the array;
// the caller must keep them in agreement. A none array is forwarded as none.
bool VuPlatformAndroid::VuSetEmbeddedWebViewBackground(const Bytes& imageData, std::int32_t lens) {
  return Forward(C::SetEmbeddedWebViewBackground, imageData, lens);
}

bool VuPlatformAndroid::VuCheckApiSupport(eApiName api) { return Forward(C::CheckApiSupport, api); }
void VuPlatformAndroid::VuStartSaveUpdate(bool isUseDax) { Forward(C::StartSaveUpdate, isUseDax); }
void VuPlatformAndroid::VuCheckNeedUpdate() { Forward(C::CheckNeedUpdate); }
std::int32_t VuPlatformAndroid::VuCheckDaxInstalled() { return Forward(C::CheckDaxInstalled); }
void VuPlatformAndroid::VuShowAD(eADType adType) { Forward(C::ShowAD, adType); }
void VuPlatformAndroid::VuCloseAD(eADType adType) { Forward(C::CloseAD, adType); }

}  // namespace Tavi
