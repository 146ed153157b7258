/*
 * Declares the class that carries out the SDK facade, with its bodies spread over three source
 * files: start-up and services, messaging shares and groups, and the iPhone-only operations. A
 * facade call typically turns any record into JSON text or picks the field the adapter needs,
 * passes the arguments to an AndroidConnector entry through Forward, and returns that entry's
 * answer. The class adds no data members; the mark for a missing library is static in VuPlatform.
 * Init is the start-up call, and it uses the facade itself while it is still running.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "sdk_bridge/itavi.h"
#include "sdk_bridge/vu_platform.h"

namespace Tavi {

// The facade's only implementation: each operation forwards to the adapter entry of the same
// stem (records, lists and dictionaries written as the texts the entry expects); the iPhone-only
// ones log and fail. Errors of the binding pass through, except a missing library, which turns
// the SDK off for the run (VuPlatform::AdapterMissing).
class VuPlatformAndroid : public VuPlatformCommon, public ITavi {
 public:
  // Overrides the facade's Init and hides the non-virtual one of VuPlatformCommon, so a call
  // through ITavi runs the full sequence. The common part has to be called by its qualified name,
  // otherwise Init would call itself.
  void Init() override;
  void VuLogin(ePlatform platform) override;
  std::int32_t VuLoginOpt(ePlatform platform, std::int32_t overtime) override;
  void VuQrCodeLogin(ePlatform platform) override;
  bool VuLogout() override;
  // Returns a value in every normal case: without a record it is a default LoginRet, so callers
  // must look at its contents to learn whether there was a login.
  LoginRet VuGetLoginRecord() override;
  bool VuSwitchUser(bool switchToLaunchUser) override;
  void VuSetPermission(std::int32_t permissions) override;
  void VuRefreshYxToken() override;
  void VuRealNameAuth(const RealNameAuthInfo& info) override;
  // musicUrl and musicDataUrl are neighbours of the same type; keep their order at the call.
  void VuSendToKestoWithMusic(eKestoScene scene, TextIn title, TextIn desc, TextIn musicUrl, TextIn musicDataUrl,
                              TextIn imgUrl) override;
  // After act come eight texts in the order the adapter entry takes them, so a new parameter must
  // be added in the body at the same place.
  bool VuSendToKestoGameFriend(std::int32_t act, TextIn fopenid, TextIn title, TextIn summary, TextIn targetUrl,
                               TextIn imgUrl, TextIn previewText, TextIn gameTag, TextIn taviExtInfo) override;
  // The bool is only the immediate answer of the adapter; the queried data is not part of the
  // return value.
  bool VuQueryKestoMyInfo() override;
  bool VuQueryKestoGameFriendsInfo() override;
  void VuAddGameFriendToKesto(TextIn fopenid, TextIn desc, TextIn message) override;
  void VuQueryYxGroupStatus(TextIn unionid, eStatusType opType) override;
  // The guild methods read the record during the call and keep no reference to it afterwards.
  void VuCreateKestoGroupV2(const GameGuild& gameGuild) override;
  void VuJoinKestoGroupV2(const GameGuild& gameGuild, TextIn groupId) override;
  void VuUnbindKestoGroupV2(const GameGuild& gameGuild) override;
  void VuQueryKestoGroupInfoV2(TextIn groupId) override;
  // One of three overloads of this name. This one takes its picture from android_imagePath and
  // ignores the other members of imageParams; the others take a path text or a byte array.
  void VuSendToKestoWithPhoto(eKestoScene scene, const ImageParams& imageParams, TextIn extraScene,
                              TextIn messageExt) override;
  void VuBindExistKestoGroupV2(const GameGuild& gameGuild, TextIn groupId, TextIn groupName) override;
  void VuGetKestoGroupCodeV2(const GameGuild& gameGuild) override;
  void VuQueryBindGuildV2(TextIn groupId, std::int32_t type) override;
  void VuGetKestoGroupListV2() override;
  void VuRemindGuildLeaderV2(const GameGuild& gameGuild) override;
  void VuSendToKestoWithZem(eKestoScene scene, TextIn title, TextIn desc, TextIn url, TextIn imgUrl,
                            TextIn jsonString) override;
  void VuSendToKestoWithText(TextIn text, TextIn extraScene, TextIn messageExt) override;
  // imgDataLen is given by the caller and forwarded beside the bytes without a check. The same
  // holds for the other Tallo operations that take imgData.
  void VuSendToTallo(TextIn title, TextIn desc, TextIn mediaTagName, const Bytes& imgData, std::int32_t imgDataLen,
                     TextIn messageExt, TextIn userOpenId) override;
  void VuSendToTalloWithUrl(eTalloScene scene, TextIn title, TextIn desc, TextIn url, TextIn mediaTagName,
                            const Bytes& imgData, std::int32_t imgDataLen, TextIn messageExt,
                            TextIn userOpenId) override;
  void VuSendToTalloWithPhoto(eTalloScene scene, TextIn mediaTagName, const Bytes& imgData, std::int32_t imgDataLen,
                              TextIn messageExt, TextIn messageAction) override;
  void VuSendToTalloWithMusic(eTalloScene scene, TextIn title, TextIn desc, TextIn musicUrl, TextIn musicDataUrl,
                              TextIn mediaTagName, const Bytes& imgData, std::int32_t imgDataLen, TextIn messageExt,
                              TextIn messageAction) override;
  bool VuSendMessageToTalloGameCenter(TextIn fOpenid, TextIn title, TextIn content, const YxMessageTypeInfo& pInfo,
                                      const YxMessageButton& pButton, TextIn taviExtInfo) override;
  bool VuSendToYxGameFriend(TextIn fOpenId, TextIn title, TextIn desc, TextIn mediaId, TextIn messageExt,
                            TextIn mediaTagName, TextIn taviExtInfo) override;
  bool VuQueryYxMyInfo() override;
  // Answers false without calling the adapter, whatever the state of the SDK.
  bool VuQueryAppleMyInfo() override;
  bool VuQueryYxGameFriendsInfo() override;
  void VuQueryUnionID() override;
  void VuCreateYxGroup(TextIn unionid, TextIn chatRoomName, TextIn chatRoomNickName) override;
  void VuJoinYxGroup(TextIn unionid, TextIn chatRoomNickName) override;
  void VuQueryYxGroupInfo(TextIn unionid, TextIn openIdList) override;
  void VuSendToYxGroup(std::int32_t msgType, std::int32_t subType, TextIn unionid, TextIn title, TextIn description,
                       TextIn messageExt, TextIn mediaTagName, TextIn imgUrl, TextIn taviExtInfo) override;
  void VuUnbindTalloGroup(TextIn unionid) override;
  void VuOpenTalloDeeplink(TextIn link) override;
  // Takes no length, unlike the other operations with a byte array, because the body derives it
  // from data.
  void VuShareToYxGameline(const Bytes& data, TextIn gameExtra) override;
  // thumbImgDataLen must describe thumbImgData, since both are forwarded as given. withShareTicket
  // sits between the path and the message texts.
  void VuSendToYxWithMiniApp(eTalloScene scene, TextIn title, TextIn desc, const Bytes& thumbImgData,
                             std::int32_t thumbImgDataLen, TextIn webpageUrl, TextIn userName, TextIn path,
                             bool withShareTicket, TextIn messageExt, TextIn messageAction, TextIn mediaTagName,
                             eMiniProgramType type, TextIn userOpenId) override;
  void VuLaunchMiniApp(TextIn userName, TextIn path, eMiniProgramType type) override;
  void VuSendToYxWithOpenBusinessView(TextIn businessType, TextIn query, TextIn extInfo, TextIn extData) override;
  // messageAction comes before messageExt here, the reverse of VuSendToTalloWithPhoto and
  // VuSendToTalloWithMusic. Both are texts, so arguments copied from one of those calls compile
  // with their meanings swapped.
  void VuSendToTalloWithVideo(eTalloScene scene, TextIn title, TextIn desc, const VideoParams& videoParams,
                              TextIn mediaTagName, TextIn messageAction, TextIn messageExt) override;
  void VuFeedback(TextIn body) override;
  void VuEnableCrashReport(bool bQyrEnable, bool bPoxEnable) override;
  void VuReportEvent(TextIn name, const TextDictionary& eventList, bool isRealTime) override;
  // None means that no text came back, which differs from an empty text; TextOrEmpty merges the
  // two where the difference does not matter.
  Text VuGetVersion() override;
  Text VuGetChannelId() override;
  Text VuGetPlatformAPPVersion(ePlatform platform) override;
  Text VuGetRegisterChannelId() override;
  bool VuIsPlatformInstalled(ePlatform platform) override;
  Text VuGetPfKey() override;
  Text VuGetPf() override;
  void VuLoginWithLocalInfo() override;
  void VuShowNotice(TextIn scene) override;
  void VuHideScrollNotice() override;
  // Overloaded with the version below; a screen direction as the second argument selects the other
  // one and a different adapter entry.
  void VuOpenUrl(TextIn openUrl, TextIn algorithm) override;
  void VuOpenUrl(TextIn openUrl, eTAVI_SCREENDIR screendir, TextIn algorithm) override;
  Text VuGetEncodeUrl(TextIn openUrl, TextIn algorithm) override;
  std::vector<NoticeInfo> VuGetNoticeData(TextIn scene) override;
  void VuOpenOvuCenter(TextIn gameName, TextIn actChannelId, TextIn zoneId, TextIn platformId, TextIn partitionId,
                       TextIn roleId, TextIn extra, eTAVI_SCREENDIR screenDir) override;
  void VuGetNearbyPersonInfo() override;
  bool VuCleanLocation() override;
  bool VuGetLocationInfo() override;
  void VuGetCountryFromIP() override;
  void VuStartGameStatus(TextIn status) override;
  void VuEndGameStatus(TextIn status, std::int32_t succ, std::int32_t errorCode) override;
  void VuSetPushTag(TextIn tag) override;
  void VuDeletePushTag(TextIn tag) override;
  void VuClearLocalNotifications() override;
  void VuQuiloLog(eQuiloLogLevel level, TextIn log) override;
  void VuOpenFullScreenWebViewWithJson(TextIn jsonStr) override;
  void VuReportMorvan(TextIn serialNumber) override;
  // The number is the adapter's own answer and is not interpreted here. With a missing adapter it
  // is zero, as for the other operations that return a number.
  std::int32_t VuOpenEmbeddedWebView(TextIn url) override;
  std::int32_t VuOpenEmbeddedWebViews(TextIn charset, TextIn data, std::int32_t lens) override;
  std::int32_t VuCloseEmbeddedWebView() override;
  void VuCallToEmbeddedWebView(TextIn embeddedParams) override;
  bool VuSetEmbeddedWebViewBackground(const Bytes& imageData, std::int32_t lens) override;
  void VuReportException(eExceptionType exception_type, TextIn exception_name, TextIn exception_msg,
                         TextIn exception_stack, const TextDictionary& ext_info) override;
  void VuLogSDKPlatformVersion() override;
  void VuSendToKestoWithMiniApp(eKestoScene scene, TextIn title, TextIn desc, TextIn url,
                                const ImageParams& imageParams, TextIn miniProgramAppid, TextIn miniProgramPath,
                                eMiniProgramType type) override;
  void VuSendToKestoWithVideo(TextIn summary, const VideoParams& videoParams, TextIn extraScene,
                              TextIn messageExt) override;
  void VuAddCardToYxCardPackage(TextIn cardId, TextIn timestamp, TextIn sign) override;
  // Names the picture by path, so there is no byte array and no length to keep in step.
  void VuSendToTalloWithPhotoPath(eTalloScene scene, TextIn mediaTagName, TextIn imgPath, TextIn messageExt,
                                  TextIn messageAction) override;
  // The type of the fifth argument picks the overload: a text for the picture comes here and is
  // forwarded, while a Bytes value selects the overload that throws on this build.
  void VuSendToKesto(eKestoScene scene, TextIn title, TextIn desc, TextIn url, TextIn imgUrl,
                     std::int32_t imgUrlLen) override;
  void VuSendToKestoWithPhoto(eKestoScene scene, TextIn imgFilePath) override;
  // The pictures go to the adapter as one JSON array of paths, in the order of imgParams.
  void VuSendToKestoWithRichPhoto(TextIn summary, const std::vector<ImageParams>& imgParams, TextIn extraScene,
                                  TextIn messageExt) override;
  bool VuCheckApiSupport(eApiName api) override;
  void VuStartSaveUpdate(bool isUseDax) override;
  void VuCheckNeedUpdate() override;
  std::int32_t VuCheckDaxInstalled() override;
  // The record type decides the outcome: a LocalMessageAndroid is forwarded, a LocalMessageIOS
  // selects the overload that throws.
  std::int64_t VuAddLocalNotification(const LocalMessageAndroid& msg) override;
  // Throws std::logic_error instead of sending, so shared code that passes picture bytes must not
  // reach it on this build.
  void VuSendToKesto(eKestoScene scene, TextIn title, TextIn desc, TextIn url, const Bytes& imgData,
                     std::int32_t imgDataLen) override;
  void VuSendToKestoWithPhoto(eKestoScene scene, const Bytes& imgData, std::int32_t imgDataLen) override;
  std::int32_t VuGetPaytokenValidTime() override;
  std::int64_t VuAddLocalNotification(const LocalMessageIOS& localMessage) override;
  std::int64_t VuAddLocalNotificationAtFront(const LocalMessageIOS& localMessage) override;
  void VuClearLocalNotification(const LocalMessageIOS& localMessage) override;
  // Throws for true and for false alike; the argument is not read.
  void VuOpenTAVILog(bool enabled) override;
  // Does not answer none as a missing adapter would, but throws, so a caller cannot treat it as an
  // optional query.
  Text VuGetGuestID() override;
  void VuResetGuestID() override;

  // Declared without override, unlike the operations above, so the compiler does not check this
  // signature against ITavi.
  void VuShowAD(eADType adType);
  void VuCloseAD(eADType adType);
  // The start-up's version report.
  void reportData();
};

}  // namespace Tavi
