// The messaging platforms' shares, friends, groups and guilds of the SDK facade.
#include <string>

#include "platform/json/writer.h"
#include "sdk_bridge/adapter_forward.h"
#include "sdk_bridge/android_connector.h"
#include "sdk_bridge/tavi_util.h"
#include "sdk_bridge/vu_platform_android.h"

namespace Tavi {
namespace {

using C = AndroidConnector;

// The entries take a guild as its 14 texts, in order, before their own.
template <class Entry, class... Rest>
void ForwardGuild(const Entry& entry, const GameGuild& g, const Rest&... rest) {
  // The adapter receives the guild by position, so this list must keep the order of the entry's
  // parameters. Whatever the caller adds follows from place 15 on: for BindExistKestoGroupV2,
  // groupId is the fifteenth argument and groupName the sixteenth. A guild field inserted here
  // would shift both, and would do so for every guild operation at once.
  Forward(entry, g.guildId, g.guildName, g.leaderOpenId, g.leaderRoleId, g.leaderZoneId, g.zoneId, g.partition,
          g.roleId, g.roleName, g.userZoneId, g.userLabel, g.nickName, g.type, g.areaId, rest...);
}

// Turns the written string into a Text that is always present, so a record converted this way
// never reaches the entry as none.
Text JsonText(const eng::Json& value) { return eng::WriteJson(value); }

}  // namespace

void VuPlatformAndroid::VuSendToKestoWithMusic(eKestoScene scene, TextIn title, TextIn desc, TextIn musicUrl,
                                               TextIn musicDataUrl, TextIn imgUrl) {
  Forward(C::SendToKestoWithMusic, scene, title, desc, musicUrl, musicDataUrl, imgUrl);
}
// act goes first and taviExtInfo last, in the same order as the parameters. The bool is the
// adapter's answer, or false when the library is missing.
bool VuPlatformAndroid::VuSendToKestoGameFriend(std::int32_t act, TextIn fopenid, TextIn title, TextIn summary,
                                                TextIn targetUrl, TextIn imgUrl, TextIn previewText, TextIn gameTag,
                                                TextIn taviExtInfo) {
  return Forward(C::SendToKestoGameFriend, act, fopenid, title, summary, targetUrl, imgUrl, previewText, gameTag,
                 taviExtInfo);
}
bool VuPlatformAndroid::VuQueryKestoMyInfo() { return Forward(C::QueryKestoMyInfo); }
bool VuPlatformAndroid::VuQueryKestoGameFriendsInfo() { return Forward(C::QueryKestoGameFriendsInfo); }
void VuPlatformAndroid::VuAddGameFriendToKesto(TextIn fopenid, TextIn desc, TextIn message) {
  Forward(C::AddGameFriendToKesto, fopenid, desc, message);
}
// opType crosses as the enum itself; no conversion or check of its value is made here.
void VuPlatformAndroid::VuQueryYxGroupStatus(TextIn unionid, eStatusType opType) {
  Forward(C::QueryYxGroupStatus, unionid, opType);
}
void VuPlatformAndroid::VuCreateKestoGroupV2(const GameGuild& gameGuild) {
  ForwardGuild(C::CreateKestoGroupV2, gameGuild);
}
// groupId is not a guild field, so it is passed as the extra argument and lands after the fourteen
// texts.
void VuPlatformAndroid::VuJoinKestoGroupV2(const GameGuild& gameGuild, TextIn groupId) {
  ForwardGuild(C::JoinKestoGroupV2, gameGuild, groupId);
}
void VuPlatformAndroid::VuUnbindKestoGroupV2(const GameGuild& gameGuild) {
  ForwardGuild(C::UnbindKestoGroupV2, gameGuild);
}
void VuPlatformAndroid::VuQueryKestoGroupInfoV2(TextIn groupId) { Forward(C::QueryKestoGroupInfoV2, groupId); }
// The entry has a longer name than the method because SendToKestoWithPhoto serves the overload
// with a plain path. A record without an Android path is still forwarded, with none in that place.
void VuPlatformAndroid::VuSendToKestoWithPhoto(eKestoScene scene, const ImageParams& imageParams, TextIn extraScene,
                                               TextIn messageExt) {
  Forward(C::SendToKestoWithPhotoWithParams, scene, imageParams.android_imagePath, extraScene, messageExt);
}
// The two extra texts must stay in this order, groupId before groupName, since ForwardGuild
// appends them as they come.
void VuPlatformAndroid::VuBindExistKestoGroupV2(const GameGuild& gameGuild, TextIn groupId, TextIn groupName) {
  ForwardGuild(C::BindExistKestoGroupV2, gameGuild, groupId, groupName);
}
void VuPlatformAndroid::VuGetKestoGroupCodeV2(const GameGuild& gameGuild) {
  ForwardGuild(C::GetKestoGroupCodeV2, gameGuild);
}
void VuPlatformAndroid::VuQueryBindGuildV2(TextIn groupId, std::int32_t type) {
  Forward(C::QueryBindGuildV2, groupId, type);
}
void VuPlatformAndroid::VuGetKestoGroupListV2() { Forward(C::GetKestoGroupListV2); }
void VuPlatformAndroid::VuRemindGuildLeaderV2(const GameGuild& gameGuild) {
  ForwardGuild(C::RemindGuildLeaderV2, gameGuild);
}
void VuPlatformAndroid::VuSendToKestoWithZem(eKestoScene scene, TextIn title, TextIn desc, TextIn url, TextIn imgUrl,
                                             TextIn jsonString) {
  Forward(C::SendToKestoWithZem, scene, title, desc, url, imgUrl, jsonString);
}
void VuPlatformAndroid::VuSendToKestoWithText(TextIn text, TextIn extraScene, TextIn messageExt) {
  Forward(C::SendToKestoWithText, text, extraScene, messageExt);
}
// The image record is reduced to its Android path, which takes the fifth place, between url and
// miniProgramAppid. Values set only in the record's other members do not reach the adapter.
void VuPlatformAndroid::VuSendToKestoWithMiniApp(eKestoScene scene, TextIn title, TextIn desc, TextIn url,
                                                 const ImageParams& imageParams, TextIn miniProgramAppid,
                                                 TextIn miniProgramPath, eMiniProgramType type) {
  Forward(C::SendToKestoWithMiniApp, scene, title, desc, url, imageParams.android_imagePath, miniProgramAppid,
          miniProgramPath, type);
}
// Of videoParams only the Android path is sent; no video data is read here.
void VuPlatformAndroid::VuSendToKestoWithVideo(TextIn summary, const VideoParams& videoParams, TextIn extraScene,
                                               TextIn messageExt) {
  Forward(C::SendToKestoWithVideo, summary, videoParams.android_videoPath, extraScene, messageExt);
}
// imgUrlLen is forwarded as given and not measured from imgUrl, so a caller that changes the text
// must change the number too.
void VuPlatformAndroid::VuSendToKesto(eKestoScene scene, TextIn title, TextIn desc, TextIn url, TextIn imgUrl,
                                      std::int32_t imgUrlLen) {
  Forward(C::SendToKesto, scene, title, desc, url, imgUrl, imgUrlLen);
}
void VuPlatformAndroid::VuSendToKestoWithPhoto(eKestoScene scene, TextIn imgFilePath) {
  Forward(C::SendToKestoWithPhoto, scene, imgFilePath);
}
void VuPlatformAndroid::VuSendToKestoWithRichPhoto(TextIn summary, const std::vector<ImageParams>& imgParams,
                                                   TextIn extraScene, TextIn messageExt) {
  // Starting from an explicit array makes an empty imgParams come out as an empty JSON array.
  eng::Json paths = eng::Json::array();
  // A picture without a path becomes a JSON null instead of being skipped, which keeps count and
  // positions: a.png, none, b.png gives three elements with null in the middle.
  for (const ImageParams& image : imgParams)
    paths.push_back(image.android_imagePath ? eng::Json(*image.android_imagePath) : eng::Json(nullptr));
  // Written once and used twice, so the log line shows exactly the text the adapter receives.
  const std::string pathsText = eng::WriteJson(paths);
  // The log comes before the call, so the paths are on record even if forwarding throws. Log
  // itself turns a std::exception into an error line, so a failed write does not stop the share.
  TaviUtil::Log("输出 richPhoto img:" + pathsText);
  Forward(C::SendToKestoWithRichPhoto, summary, Text(pathsText), extraScene, messageExt);
}

// Has no scene parameter, unlike the other Tallo shares; a caller that must choose a scene needs
// one of those.
void VuPlatformAndroid::VuSendToTallo(TextIn title, TextIn desc, TextIn mediaTagName, const Bytes& imgData,
                                      std::int32_t imgDataLen, TextIn messageExt, TextIn userOpenId) {
  Forward(C::SendToTallo, title, desc, mediaTagName, imgData, imgDataLen, messageExt, userOpenId);
}
void VuPlatformAndroid::VuSendToTalloWithUrl(eTalloScene scene, TextIn title, TextIn desc, TextIn url,
                                             TextIn mediaTagName, const Bytes& imgData, std::int32_t imgDataLen,
                                             TextIn messageExt, TextIn userOpenId) {
  Forward(C::SendToTalloWithUrl, scene, title, desc, url, mediaTagName, imgData, imgDataLen, messageExt, userOpenId);
}
// The order is messageExt, then messageAction, and the forwarded call keeps it.
void VuPlatformAndroid::VuSendToTalloWithPhoto(eTalloScene scene, TextIn mediaTagName, const Bytes& imgData,
                                               std::int32_t imgDataLen, TextIn messageExt, TextIn messageAction) {
  Forward(C::SendToTalloWithPhoto, scene, mediaTagName, imgData, imgDataLen, messageExt, messageAction);
}
void VuPlatformAndroid::VuSendToTalloWithMusic(eTalloScene scene, TextIn title, TextIn desc, TextIn musicUrl,
                                               TextIn musicDataUrl, TextIn mediaTagName, const Bytes& imgData,
                                               std::int32_t imgDataLen, TextIn messageExt, TextIn messageAction) {
  Forward(C::SendToTalloWithMusic, scene, title, desc, musicUrl, musicDataUrl, mediaTagName, imgData, imgDataLen,
          messageExt, messageAction);
}
// The two records become two separate JSON texts, in fourth and fifth place between content and
// taviExtInfo. Each comes from its own ToJson, so a change to the keys there changes what is sent.
bool VuPlatformAndroid::VuSendMessageToTalloGameCenter(TextIn fOpenid, TextIn title, TextIn content,
                                                       const YxMessageTypeInfo& pInfo, const YxMessageButton& pButton,
                                                       TextIn taviExtInfo) {
  return Forward(C::SendMessageToTalloGameCenter, fOpenid, title, content, JsonText(pInfo.ToJson()),
                 JsonText(pButton.ToJson()), taviExtInfo);
}
bool VuPlatformAndroid::VuSendToYxGameFriend(TextIn fOpenId, TextIn title, TextIn desc, TextIn mediaId,
                                             TextIn messageExt, TextIn mediaTagName, TextIn taviExtInfo) {
  return Forward(C::SendToYxGameFriend, fOpenId, title, desc, mediaId, messageExt, mediaTagName, taviExtInfo);
}
bool VuPlatformAndroid::VuQueryYxMyInfo() { return Forward(C::QueryYxMyInfo); }
// A fixed answer: no adapter call, no log line and no exception, unlike the iPhone-only
// operations, so shared code may ask this on Android.
bool VuPlatformAndroid::VuQueryAppleMyInfo() { return false; }
bool VuPlatformAndroid::VuQueryYxGameFriendsInfo() { return Forward(C::QueryYxGameFriendsInfo); }
void VuPlatformAndroid::VuQueryUnionID() { Forward(C::QueryUnionID); }
void VuPlatformAndroid::VuCreateYxGroup(TextIn unionid, TextIn chatRoomName, TextIn chatRoomNickName) {
  Forward(C::CreateYxGroup, unionid, chatRoomName, chatRoomNickName);
}
void VuPlatformAndroid::VuJoinYxGroup(TextIn unionid, TextIn chatRoomNickName) {
  Forward(C::JoinYxGroup, unionid, chatRoomNickName);
}
// openIdList is a single text, forwarded whole; it is neither split nor checked here, so the
// caller must build it in the form the adapter expects.
void VuPlatformAndroid::VuQueryYxGroupInfo(TextIn unionid, TextIn openIdList) {
  Forward(C::QueryYxGroupInfo, unionid, openIdList);
}
// msgType and subType are both int32 and stand side by side, so a swap would compile.
void VuPlatformAndroid::VuSendToYxGroup(std::int32_t msgType, std::int32_t subType, TextIn unionid, TextIn title,
                                        TextIn description, TextIn messageExt, TextIn mediaTagName, TextIn imgUrl,
                                        TextIn taviExtInfo) {
  Forward(C::SendToYxGroup, msgType, subType, unionid, title, description, messageExt, mediaTagName, imgUrl,
          taviExtInfo);
}
void VuPlatformAndroid::VuUnbindTalloGroup(TextIn unionid) { Forward(C::UnbindTalloGroup, unionid); }
void VuPlatformAndroid::VuOpenTalloDeeplink(TextIn link) { Forward(C::OpenTalloDeeplink, link); }
void VuPlatformAndroid::VuShareToYxGameline(const Bytes& data, TextIn gameExtra) {
  // The length follows from the array: three bytes give 3, while none and an empty array both give
  // 0, so only the array argument tells those two apart. The test for none must come first, since
  // the size can be read only from a present array. The cast narrows to the adapter's int32, which
  // holds sizes up to 2147483647.
  Forward(C::ShareToYxGameline, data, data ? static_cast<std::int32_t>(data->size()) : 0, gameExtra);
}
// Fourteen arguments are passed in the order of the parameters. thumbImgDataLen is not compared
// with the size of thumbImgData.
void VuPlatformAndroid::VuSendToYxWithMiniApp(eTalloScene scene, TextIn title, TextIn desc, const Bytes& thumbImgData,
                                              std::int32_t thumbImgDataLen, TextIn webpageUrl, TextIn userName,
                                              TextIn path, bool withShareTicket, TextIn messageExt,
                                              TextIn messageAction, TextIn mediaTagName, eMiniProgramType type,
                                              TextIn userOpenId) {
  Forward(C::SendToYxWithMiniApp, scene, title, desc, thumbImgData, thumbImgDataLen, webpageUrl, userName, path,
          withShareTicket, messageExt, messageAction, mediaTagName, type, userOpenId);
}
void VuPlatformAndroid::VuLaunchMiniApp(TextIn userName, TextIn path, eMiniProgramType type) {
  Forward(C::LaunchMiniApp, userName, path, type);
}
void VuPlatformAndroid::VuSendToYxWithOpenBusinessView(TextIn businessType, TextIn query, TextIn extInfo,
                                                       TextIn extData) {
  Forward(C::SendToYxWithOpenBusinessView, businessType, query, extInfo, extData);
}
void VuPlatformAndroid::VuSendToTalloWithVideo(eTalloScene scene, TextIn title, TextIn desc,
                                               const VideoParams& videoParams, TextIn mediaTagName,
                                               TextIn messageAction, TextIn messageExt) {
  // The line shows a none text as empty, because TextOrEmpty replaces it for the log alone; the
  // call below still passes the original values, none included. The pieces are joined before Log
  // is entered, so an exception raised while joining them is not caught by Log and would prevent
  // the share.
  TaviUtil::Log("scene:" + TalloSceneName(scene) + ",title:" + TextOrEmpty(title) + ",desc:" + TextOrEmpty(desc) +
                ",videoParams.android_videoPath:" + TextOrEmpty(videoParams.android_videoPath) +
                ",mediaTagName:" + TextOrEmpty(mediaTagName) + ",messageAction:" + TextOrEmpty(messageAction) +
                ",messageExt:" + TextOrEmpty(messageExt));
  // Here messageAction precedes messageExt, matching this method's parameters but not those of the
  // photo and music shares, so do not bring the order into line with them on one side only.
  Forward(C::SendToTalloWithVideo, scene, title, desc, videoParams.android_videoPath, mediaTagName, messageAction,
          messageExt);
}
// cardId, timestamp and sign are all texts and are forwarded as received; nothing is computed or
// verified here.
void VuPlatformAndroid::VuAddCardToYxCardPackage(TextIn cardId, TextIn timestamp, TextIn sign) {
  Forward(C::AddCardToYxCardPackage, cardId, timestamp, sign);
}
// Uses an entry of its own, where imgPath stands in place of the byte array and length of
// VuSendToTalloWithPhoto.
void VuPlatformAndroid::VuSendToTalloWithPhotoPath(eTalloScene scene, TextIn mediaTagName, TextIn imgPath,
                                                   TextIn messageExt, TextIn messageAction) {
  Forward(C::SendToTalloWithPhotoPath, scene, mediaTagName, imgPath, messageExt, messageAction);
}

}  // namespace Tavi
