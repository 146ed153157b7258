/*
 * Defines the abstract interface through which the game calls the platform SDK for login, sharing,
 * groups, notices, web views, location, notifications and updates. A direct return value is only
 * what can be told at the time of the call. Later results travel from the SDK's JSON message
 * through MessageCenter and its queue to a handler, which raises the TaviEvent event. A Text or
 * Bytes argument can hold no value at all, which differs from an empty one. Several names are
 * overloaded, so the argument types decide which operation a call reaches.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "sdk_bridge/tavi_codes.h"
#include "sdk_bridge/tavi_notice_records.h"
#include "sdk_bridge/tavi_params.h"
#include "sdk_bridge/tavi_records.h"
#include "sdk_bridge/tavi_text.h"

namespace Tavi {

// Text parameters of the facade.
using TextIn = const Text&;

// The SDK facade, reached through VuPlatform::Instance; operations in the SDK's slot order.
// Each returns at once; what it starts ends in a result message that reaches the game as an
// event of TaviEvent on the main thread.
class ITavi {
 public:
  // The numbers on the right count operations from zero and leave this destructor out: Init is 0,
  // VuLogin 1, VuLoginOpt 2 and VuGetLoginRecord 5. An operation inserted in the middle shifts
  // each number after it.
  virtual ~ITavi() = default;

  // SDK start-up: version line, crash-report log, callback object, permissions, crash agent,
  // result callback, version report.
  virtual void Init() = 0;                       // 0
  virtual void VuLogin(ePlatform platform) = 0;  // 1
  // The number comes back at once, so it cannot be the outcome of the login; that arrives later as
  // an event.
  virtual std::int32_t VuLoginOpt(ePlatform platform, std::int32_t overtime) = 0;
  virtual void VuQrCodeLogin(ePlatform platform) = 0;
  virtual bool VuLogout() = 0;
  // The stored login record; a fresh record (flag -1) when there is none.
  virtual LoginRet VuGetLoginRecord() = 0;  // 5
  virtual bool VuSwitchUser(bool switchToLaunchUser) = 0;
  virtual void VuSetPermission(std::int32_t permissions) = 0;
  virtual void VuRefreshYxToken() = 0;
  virtual void VuRealNameAuth(const RealNameAuthInfo& info) = 0;
  // Five text parameters stand side by side here, and the compiler accepts them in any order.
  // Check a call by position, above all musicUrl before musicDataUrl.
  virtual void VuSendToKestoWithMusic(eKestoScene scene, TextIn title, TextIn desc, TextIn musicUrl,
                                      TextIn musicDataUrl,
                                      TextIn imgUrl) = 0;  // 10
  // The bool is the immediate answer to the call. The outcome of the share is reported separately,
  // as a ShareRet read from an "OnShareNotify" message.
  virtual bool VuSendToKestoGameFriend(std::int32_t act, TextIn fopenid, TextIn title, TextIn summary, TextIn targetUrl,
                                       TextIn imgUrl, TextIn previewText, TextIn gameTag, TextIn taviExtInfo) = 0;
  virtual bool VuQueryKestoMyInfo() = 0;
  virtual bool VuQueryKestoGameFriendsInfo() = 0;
  virtual void VuAddGameFriendToKesto(TextIn fopenid, TextIn desc, TextIn message) = 0;
  // Reported through "OnQueryYxGroupStatusNotify", whose handler reads a GroupRet like the other
  // group results.
  virtual void VuQueryYxGroupStatus(TextIn unionid, eStatusType opType) = 0;  // 15
  // The V2 group operations all report with the same record type, GroupRet. What tells a create
  // from a join or an unbind is the message name, and so the event raised, not the type of the
  // record.
  virtual void VuCreateKestoGroupV2(const GameGuild& gameGuild) = 0;
  virtual void VuJoinKestoGroupV2(const GameGuild& gameGuild, TextIn groupId) = 0;
  virtual void VuUnbindKestoGroupV2(const GameGuild& gameGuild) = 0;
  virtual void VuQueryKestoGroupInfoV2(TextIn groupId) = 0;
  // One of three overloads, told apart by the second argument: an ImageParams here, a file path at
  // slot 91, and a byte array with its length at slot 99.
  virtual void VuSendToKestoWithPhoto(eKestoScene scene, const ImageParams& imageParams, TextIn extraScene,
                                      TextIn messageExt) = 0;  // 20
  virtual void VuBindExistKestoGroupV2(const GameGuild& gameGuild, TextIn groupId, TextIn groupName) = 0;
  virtual void VuGetKestoGroupCodeV2(const GameGuild& gameGuild) = 0;
  virtual void VuQueryBindGuildV2(TextIn groupId, std::int32_t type) = 0;
  virtual void VuGetKestoGroupListV2() = 0;
  virtual void VuRemindGuildLeaderV2(const GameGuild& gameGuild) = 0;  // 25
  virtual void VuSendToKestoWithZem(eKestoScene scene, TextIn title, TextIn desc, TextIn url, TextIn imgUrl,
                                    TextIn jsonString) = 0;
  virtual void VuSendToKestoWithText(TextIn text, TextIn extraScene, TextIn messageExt) = 0;
  // The image travels as an array plus a separate length, so the caller has to keep the two in
  // step. VuShareToYxGameline differs: it takes no length and uses the array's own.
  virtual void VuSendToTallo(TextIn title, TextIn desc, TextIn mediaTagName, const Bytes& imgData,
                             std::int32_t imgDataLen, TextIn messageExt, TextIn userOpenId) = 0;
  virtual void VuSendToTalloWithUrl(eTalloScene scene, TextIn title, TextIn desc, TextIn url, TextIn mediaTagName,
                                    const Bytes& imgData, std::int32_t imgDataLen, TextIn messageExt,
                                    TextIn userOpenId) = 0;
  virtual void VuSendToTalloWithPhoto(eTalloScene scene, TextIn mediaTagName, const Bytes& imgData,
                                      std::int32_t imgDataLen, TextIn messageExt, TextIn messageAction) = 0;  // 30
  virtual void VuSendToTalloWithMusic(eTalloScene scene, TextIn title, TextIn desc, TextIn musicUrl,
                                      TextIn musicDataUrl, TextIn mediaTagName, const Bytes& imgData,
                                      std::int32_t imgDataLen, TextIn messageExt, TextIn messageAction) = 0;
  // Both records are taken by const reference, and the parameter types keep them from being
  // swapped; the three texts before them have no such protection.
  virtual bool VuSendMessageToTalloGameCenter(TextIn fOpenid, TextIn title, TextIn content,
                                              const YxMessageTypeInfo& pInfo, const YxMessageButton& pButton,
                                              TextIn taviExtInfo) = 0;
  virtual bool VuSendToYxGameFriend(TextIn fOpenId, TextIn title, TextIn desc, TextIn mediaId, TextIn messageExt,
                                    TextIn mediaTagName, TextIn taviExtInfo) = 0;
  virtual bool VuQueryYxMyInfo() = 0;
  virtual bool VuQueryAppleMyInfo() = 0;  // 35
  virtual bool VuQueryYxGameFriendsInfo() = 0;
  virtual void VuQueryUnionID() = 0;
  virtual void VuCreateYxGroup(TextIn unionid, TextIn chatRoomName, TextIn chatRoomNickName) = 0;
  virtual void VuJoinYxGroup(TextIn unionid, TextIn chatRoomNickName) = 0;
  virtual void VuQueryYxGroupInfo(TextIn unionid, TextIn openIdList) = 0;  // 40
  virtual void VuSendToYxGroup(std::int32_t msgType, std::int32_t subType, TextIn unionid, TextIn title,
                               TextIn description, TextIn messageExt, TextIn mediaTagName, TextIn imgUrl,
                               TextIn taviExtInfo) = 0;
  virtual void VuUnbindTalloGroup(TextIn unionid) = 0;
  virtual void VuOpenTalloDeeplink(TextIn link) = 0;
  // The length passed is the array's own.
  virtual void VuShareToYxGameline(const Bytes& data, TextIn gameExtra) = 0;
  // The flag withShareTicket sits between texts, and both the scene and the program type are enums
  // of their own. The thumbnail follows the same array and length pairing as the other image
  // operations.
  virtual void VuSendToYxWithMiniApp(eTalloScene scene, TextIn title, TextIn desc, const Bytes& thumbImgData,
                                     std::int32_t thumbImgDataLen, TextIn webpageUrl, TextIn userName, TextIn path,
                                     bool withShareTicket, TextIn messageExt, TextIn messageAction, TextIn mediaTagName,
                                     eMiniProgramType type, TextIn userOpenId) = 0;  // 45
  virtual void VuLaunchMiniApp(TextIn userName, TextIn path, eMiniProgramType type) = 0;
  virtual void VuSendToYxWithOpenBusinessView(TextIn businessType, TextIn query, TextIn extInfo, TextIn extData) = 0;
  virtual void VuSendToTalloWithVideo(eTalloScene scene, TextIn title, TextIn desc, const VideoParams& videoParams,
                                      TextIn mediaTagName, TextIn messageAction, TextIn messageExt) = 0;
  virtual void VuFeedback(TextIn body) = 0;
  // The two switches are independent parameters of the same type, so swapping them compiles
  // without complaint.
  virtual void VuEnableCrashReport(bool bQyrEnable, bool bPoxEnable) = 0;  // 50
  virtual void VuReportEvent(TextIn name, const TextDictionary& eventList, bool isRealTime) = 0;
  virtual Text VuGetVersion() = 0;
  virtual Text VuGetChannelId() = 0;
  virtual Text VuGetPlatformAPPVersion(ePlatform platform) = 0;
  virtual Text VuGetRegisterChannelId() = 0;  // 55
  virtual bool VuIsPlatformInstalled(ePlatform platform) = 0;
  virtual Text VuGetPfKey() = 0;
  virtual Text VuGetPf() = 0;
  virtual void VuLoginWithLocalInfo() = 0;
  virtual void VuShowNotice(TextIn scene) = 0;  // 60
  virtual void VuHideScrollNotice() = 0;
  // This form leaves the screen direction out. The next overload takes it in the middle, before
  // algorithm, so adding a direction to an existing call means inserting an argument, not
  // appending one.
  virtual void VuOpenUrl(TextIn openUrl, TextIn algorithm) = 0;
  virtual void VuOpenUrl(TextIn openUrl, eTAVI_SCREENDIR screendir, TextIn algorithm) = 0;
  virtual Text VuGetEncodeUrl(TextIn openUrl, TextIn algorithm) = 0;
  // The notices are the return value itself, not a later event, and the vector belongs to the
  // caller. Code that walks it must cope with an empty one.
  virtual std::vector<NoticeInfo> VuGetNoticeData(TextIn scene) = 0;  // 65
  virtual void VuOpenOvuCenter(TextIn gameName, TextIn actChannelId, TextIn zoneId, TextIn platformId,
                               TextIn partitionId, TextIn roleId, TextIn extra, eTAVI_SCREENDIR screenDir) = 0;
  virtual void VuGetNearbyPersonInfo() = 0;
  virtual bool VuCleanLocation() = 0;
  // The bool says nothing about where the player is. Two messages carry location results:
  // "OnLocationGotNotify" is read as a LocationRet, while "OnLocationNotify" is read as a
  // RelationRet.
  virtual bool VuGetLocationInfo() = 0;
  // Returns nothing; the country comes later in a CountryFromIPRet, through
  // "OnLocationGotCountryFromIPNotify".
  virtual void VuGetCountryFromIP() = 0;  // 70
  virtual void VuStartGameStatus(TextIn status) = 0;
  virtual void VuEndGameStatus(TextIn status, std::int32_t succ, std::int32_t errorCode) = 0;
  virtual void VuSetPushTag(TextIn tag) = 0;
  virtual void VuDeletePushTag(TextIn tag) = 0;
  virtual void VuClearLocalNotifications() = 0;  // 75
  virtual void VuQuiloLog(eQuiloLogLevel level, TextIn log) = 0;
  virtual void VuOpenFullScreenWebViewWithJson(TextIn jsonStr) = 0;
  virtual void VuReportMorvan(TextIn serialNumber) = 0;
  // The embedded web view operations that open or close a view return a number at once. Page
  // activity is reported by other messages: "OnWebProgressChanged", "OnJsCallback" and
  // "OnWebClose".
  virtual std::int32_t VuOpenEmbeddedWebView(TextIn url) = 0;
  virtual std::int32_t VuOpenEmbeddedWebViews(TextIn charset, TextIn data, std::int32_t lens) = 0;  // 80
  virtual std::int32_t VuCloseEmbeddedWebView() = 0;
  virtual void VuCallToEmbeddedWebView(TextIn embeddedParams) = 0;
  virtual bool VuSetEmbeddedWebViewBackground(const Bytes& imageData, std::int32_t lens) = 0;
  virtual void VuReportException(eExceptionType exception_type, TextIn exception_name, TextIn exception_msg,
                                 TextIn exception_stack, const TextDictionary& ext_info) = 0;
  virtual void VuLogSDKPlatformVersion() = 0;  // 85
  virtual void VuSendToKestoWithMiniApp(eKestoScene scene, TextIn title, TextIn desc, TextIn url,
                                        const ImageParams& imageParams, TextIn miniProgramAppid, TextIn miniProgramPath,
                                        eMiniProgramType type) = 0;
  virtual void VuSendToKestoWithVideo(TextIn summary, const VideoParams& videoParams, TextIn extraScene,
                                      TextIn messageExt) = 0;
  virtual void VuAddCardToYxCardPackage(TextIn cardId, TextIn timestamp, TextIn sign) = 0;
  virtual void VuSendToTalloWithPhotoPath(eTalloScene scene, TextIn mediaTagName, TextIn imgPath, TextIn messageExt,
                                          TextIn messageAction) = 0;
  // Shares its name and its first four parameters with slot 98. Only the fifth argument, an image
  // address here and image bytes there, picks the overload, so give it a definite type; a bare {}
  // may fit both.
  virtual void VuSendToKesto(eKestoScene scene, TextIn title, TextIn desc, TextIn url, TextIn imgUrl,
                             std::int32_t imgUrlLen) = 0;  // 90
  virtual void VuSendToKestoWithPhoto(eKestoScene scene, TextIn imgFilePath) = 0;
  // Takes a whole list of images in one call, unlike the photo overloads, which take a single one.
  virtual void VuSendToKestoWithRichPhoto(TextIn summary, const std::vector<ImageParams>& imgParams, TextIn extraScene,
                                          TextIn messageExt) = 0;
  virtual bool VuCheckApiSupport(eApiName api) = 0;
  // Progress and state changes of a download come as separate messages, with one pair for the app
  // and another for Dax; the Dax pair also carries the url.
  virtual void VuStartSaveUpdate(bool isUseDax) = 0;
  // The answer arrives as "OnCheckNeedUpdateInfo", with sizes, status, texts and update method as
  // separate event arguments instead of one result record.
  virtual void VuCheckNeedUpdate() = 0;  // 95
  virtual std::int32_t VuCheckDaxInstalled() = 0;
  // Overloaded on the record type: LocalMessageAndroid selects this one, while LocalMessageIOS
  // selects slot 101 below the iPhone-only remark. A call that builds the wrong record still
  // compiles.
  virtual std::int64_t VuAddLocalNotification(const LocalMessageAndroid& msg) = 0;
  // iPhone only: they log and throw std::logic_error on this build.
  virtual void VuSendToKesto(eKestoScene scene, TextIn title, TextIn desc, TextIn url, const Bytes& imgData,
                             std::int32_t imgDataLen) = 0;
  virtual void VuSendToKestoWithPhoto(eKestoScene scene, const Bytes& imgData, std::int32_t imgDataLen) = 0;
  virtual std::int32_t VuGetPaytokenValidTime() = 0;  // 100
  virtual std::int64_t VuAddLocalNotification(const LocalMessageIOS& localMessage) = 0;
  virtual std::int64_t VuAddLocalNotificationAtFront(const LocalMessageIOS& localMessage) = 0;
  virtual void VuClearLocalNotification(const LocalMessageIOS& localMessage) = 0;
  virtual void VuOpenTAVILog(bool enabled) = 0;
  virtual Text VuGetGuestID() = 0;  // 105
  virtual void VuResetGuestID() = 0;
};

}  // namespace Tavi
