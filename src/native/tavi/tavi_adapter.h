/* The SDK adapter library "TaviAdapter" (libTaviAdapter.so): its C entry points.
 *
 * Texts cross as NUL-terminated UTF-8; a NULL text is "no text". A text the library returns is
 * allocated with malloc and released by the caller with free. Truth values are 32-bit
 * integers, every non-zero value true. A byte pointer is always followed by its length and is
 * valid only during the call. The library keeps no argument pointer after returning.
 *
 * setBridge registers the one result callback. The library calls it from its own thread with
 * one JSON object text per result, the member "TaviMethod" first; it releases every answer
 * with free. */
#ifndef TAVI_ADAPTER_H
#define TAVI_ADAPTER_H

#include <stdint.h>

// Puts a symbol in the library's dynamic symbol table even when the rest is built with hidden
// visibility, so that a program can look it up by name at run time. The attribute is GCC and Clang
// syntax, which other compilers may reject. A definition takes it over from an earlier
// declaration; the two test entries in service_entries.cpp write it again at their definitions,
// which changes nothing.
#define TAVI_EXPORT __attribute__((visibility("default")))

// A null pointer and an empty text are two different values: QuiloLog and the share entries write
// the first as JSON null and the second as an empty string. The end is found by the NUL alone, so
// a text cannot hold a zero byte. That also goes for SendToKesto, where imgUrlLen is copied to the
// outbox line but is not used to measure imgurl. Since the memory belongs to the caller, whatever
// the worker is to deliver later must be copied into a std::string or Json before the entry
// returns.
typedef const char* tavi_text;
// Signed and fixed at 32 bits, so the width does not depend on the compiler's int and negative
// codes fit. It carries platforms, scenes, lengths and seconds alike, and the compiler cannot tell
// these apart. LoginOpt(2, 5) means platform 2 with a time-out of 5 seconds. LoginOpt(5, 2)
// compiles just as well but, when the control forces no other outcome, is answered with flag -1,
// because 5 is not a platform that StartLogin accepts.
typedef int32_t tavi_int;
// 64 bits wide everywhere, which the language's long does not promise: it has 32 bits in the usual
// 32-bit Linux and Android builds. AddLocalNotification is the one entry in the list that returns
// it, and a binding that declared that result as tavi_int would keep only 32 of the 64 bits. The
// entry has no Run overload of its own, so the fallback returns a zero of this type.
typedef int64_t tavi_long;
// Raw bytes, in which a zero is ordinary data, so the tavi_int that follows in the parameter list
// is the only way to know the end. ShareToYxGameline(data, lens, gameExtra) shows the pattern, and
// a new entry has to keep the two together in that order. The worker runs after the call has
// returned, so an overload that wants these bytes in a posted message must copy them first. No
// overload in simulated_entries.h takes this type.
typedef const uint8_t* tavi_bytes;
#ifdef __cplusplus
/* A distinct type in C++ so the binding can tell truth values from integers; passed and
 * returned exactly as int32_t. */
enum tavi_bool : int32_t { TAVI_FALSE = 0, TAVI_TRUE = 1 };
#else
// C before C23 cannot fix the size of an enum, so the C side uses the integer that the C++ enum is
// built on. Both forms take four bytes, hence a C caller and the C++ library agree on parameters
// and results. What C loses is the check: tavi_bool and tavi_int are one type here, and a mix-up
// between them goes unnoticed. In C++ a bool or int does not convert to the enum by itself, which
// is why entries choose between TAVI_TRUE and TAVI_FALSE with a ?: expression.
typedef int32_t tavi_bool;
// A macro only on the C side; in C++ the same spelling is an enumerator, so shared code can use it
// in both languages. Zero is the single false value and also what a value-initialised tavi_bool
// holds, which is how the fallback Run in entry_dispatch.h comes to answer false for an entry
// without an overload.
#define TAVI_FALSE 0
// The value this library returns for true, but not the only one a receiver may meet. Test an
// incoming truth value with != 0 and not with == TAVI_TRUE: a caller that passes 2 means true, and
// the comparison would take it for false.
#define TAVI_TRUE 1
#endif

/* The result callback: takes one message, returns a malloc'd answer (or NULL). */
typedef char* (*TaviBridge)(const char* message);

/* The 14 texts of a guild, in order. */
#define TAVI_GUILD_PARAMS                                                                      \
  tavi_text guildId, tavi_text guildName, tavi_text leaderOpenId, tavi_text leaderRoleId,      \
      tavi_text leaderZoneId, tavi_text zoneId, tavi_text partition, tavi_text roleId,         \
      tavi_text roleName, tavi_text userZoneId, tavi_text userLabel, tavi_text nickName,       \
      tavi_text type, tavi_text areaId
// The argument names that go with TAVI_GUILD_PARAMS, for code that forwards a call. Both lists
// must hold the same 14 names in the same order, and the compiler is no help with the order: all
// are tavi_text, so swapping roleId and roleName still builds and sends the wrong text. In a row
// of the list this macro counts as one argument until it is expanded through __VA_ARGS__, where it
// becomes 14. JoinKestoGroupV2 thus forwards 14 + 1 = 15 names and BindExistKestoGroupV2 14 + 2 =
// 16.
#define TAVI_GUILD_ARGS                                                                        \
  guildId, guildName, leaderOpenId, leaderRoleId, leaderZoneId, zoneId, partition, roleId,     \
      roleName, userZoneId, userLabel, nickName, type, areaId

/* Every entry, in the library's order: X(result, name, (parameters), argument names...).
 * The one list the declarations below, the game's binding and the library itself are made
 * from. */
#define TAVI_ADAPTER_ENTRIES(X)                                                                \
  X(void, setBridge, (TaviBridge bridge), bridge)                                              \
  X(void, Login, (tavi_int platform), platform)                                                \
  X(tavi_int, LoginOpt, (tavi_int platform, tavi_int overtime), platform, overtime)            \
  X(void, QrCodeLogin, (tavi_int platform), platform)                                          \
  X(char*, GetLoginRecord, (void))                                                             \
  X(void, LoginWithLocalInfo, (void))                                                          \
  X(tavi_bool, Logout, (void))                                                                 \
  X(tavi_bool, SwitchUser, (tavi_bool isSwitch), isSwitch)                                     \
  X(void, SetPermission, (tavi_int permissions), permissions)                                  \
  X(tavi_int, GetPaytokenValidTime, (void))                                                    \
  X(void, RefreshYxToken, (void))                                                              \
  X(void, RealNameAuth, (tavi_text authInfo), authInfo)                                        \
  X(tavi_bool, QueryKestoMyInfo, (void))                                                       \
  X(tavi_bool, QueryKestoGameFriendsInfo, (void))                                              \
  X(tavi_bool, SendToKesto,                                                                    \
    (tavi_int scene, tavi_text title, tavi_text desc, tavi_text url, tavi_text imgurl,         \
     tavi_int imgUrlLen),                                                                      \
    scene, title, desc, url, imgurl, imgUrlLen)                                                \
  X(void, SendToKestoWithMusic,                                                                \
    (tavi_int scene, tavi_text title, tavi_text desc, tavi_text musicUrl,                      \
     tavi_text musicDataUrl, tavi_text imgUrl),                                                \
    scene, title, desc, musicUrl, musicDataUrl, imgUrl)                                        \
  X(tavi_bool, SendToKestoGameFriend,                                                          \
    (tavi_int act, tavi_text fopenid, tavi_text title, tavi_text summary, tavi_text targetUrl, \
     tavi_text imgUrl, tavi_text previewText, tavi_text gameTag, tavi_text taviExtInfo),       \
    act, fopenid, title, summary, targetUrl, imgUrl, previewText, gameTag, taviExtInfo)        \
  X(void, SendToKestoWithPhoto, (tavi_int scene, tavi_text imgPath), scene, imgPath)           \
  X(void, SendToKestoWithPhotoWithParams,                                                      \
    (tavi_int scene, tavi_text imgPath, tavi_text extraScene, tavi_text messageExt), scene,    \
    imgPath, extraScene, messageExt)                                                           \
  X(void, SendToKestoWithRichPhoto,                                                            \
    (tavi_text summary, tavi_text imgParamsPath, tavi_text extraScene, tavi_text messageExt),  \
    summary, imgParamsPath, extraScene, messageExt)                                            \
  X(void, AddGameFriendToKesto, (tavi_text fopenid, tavi_text desc, tavi_text message),        \
    fopenid, desc, message)                                                                    \
  X(tavi_bool, QueryYxMyInfo, (void))                                                          \
  X(tavi_bool, QueryYxGameFriendsInfo, (void))                                                 \
  X(tavi_bool, QueryYxGroupStatus, (tavi_text unionid, tavi_int type), unionid, type)          \
  X(tavi_bool, UnbindTalloGroup, (tavi_text unionid), unionid)                                 \
  X(void, CreateKestoGroupV2, (TAVI_GUILD_PARAMS), TAVI_GUILD_ARGS)                            \
  X(void, JoinKestoGroupV2, (TAVI_GUILD_PARAMS, tavi_text groupId), TAVI_GUILD_ARGS, groupId)  \
  X(void, UnbindKestoGroupV2, (TAVI_GUILD_PARAMS), TAVI_GUILD_ARGS)                            \
  X(void, VuUnbindTalloGroup, (tavi_text guildId, tavi_text guildName, tavi_text zoneId),      \
    guildId, guildName, zoneId)                                                                \
  X(void, QueryKestoGroupInfoV2, (tavi_text groupId), groupId)                                 \
  X(void, BindExistKestoGroupV2, (TAVI_GUILD_PARAMS, tavi_text groupId, tavi_text groupName),  \
    TAVI_GUILD_ARGS, groupId, groupName)                                                       \
  X(void, GetKestoGroupCodeV2, (TAVI_GUILD_PARAMS), TAVI_GUILD_ARGS)                           \
  X(void, QueryBindGuildV2, (tavi_text groupId, tavi_int type), groupId, type)                 \
  X(void, GetKestoGroupListV2, (void))                                                         \
  X(void, RemindGuildLeaderV2, (TAVI_GUILD_PARAMS), TAVI_GUILD_ARGS)                           \
  X(void, ShareToYxGameline, (tavi_bytes data, tavi_int lens, tavi_text gameExtra), data,      \
    lens, gameExtra)                                                                           \
  X(void, SendToTallo,                                                                         \
    (tavi_text title, tavi_text desc, tavi_text mediaTagName, tavi_bytes imgData,              \
     tavi_int imgDataLen, tavi_text messageExt, tavi_text userOpenId),                         \
    title, desc, mediaTagName, imgData, imgDataLen, messageExt, userOpenId)                    \
  X(void, SendToTalloWithUrl,                                                                  \
    (tavi_int scene, tavi_text title, tavi_text desc, tavi_text url, tavi_text mediaTagName,   \
     tavi_bytes imgData, tavi_int imgDataLen, tavi_text messageExt, tavi_text userOpenId),     \
    scene, title, desc, url, mediaTagName, imgData, imgDataLen, messageExt, userOpenId)        \
  X(void, SendToTalloWithPhoto,                                                                \
    (tavi_int scene, tavi_text mediaTagName, tavi_bytes imgData, tavi_int imgDataLen,          \
     tavi_text messageExt, tavi_text messageAction),                                           \
    scene, mediaTagName, imgData, imgDataLen, messageExt, messageAction)                       \
  X(void, SendToTalloWithPhotoPath,                                                            \
    (tavi_int scene, tavi_text mediaTagName, tavi_text imgPath, tavi_text messageExt,          \
     tavi_text messageAction),                                                                 \
    scene, mediaTagName, imgPath, messageExt, messageAction)                                   \
  X(void, SendToTalloWithMusic,                                                                \
    (tavi_int scene, tavi_text title, tavi_text desc, tavi_text musicUrl,                      \
     tavi_text musicDataUrl, tavi_text mediaTagName, tavi_bytes imgData, tavi_int imgDataLen,  \
     tavi_text messageExt, tavi_text messageAction),                                           \
    scene, title, desc, musicUrl, musicDataUrl, mediaTagName, imgData, imgDataLen, messageExt, \
    messageAction)                                                                             \
  X(tavi_bool, SendToYxGameFriend,                                                             \
    (tavi_text fOpenId, tavi_text title, tavi_text desc, tavi_text mediaId,                    \
     tavi_text messageExt, tavi_text mediaTagName, tavi_text taviExtInfo),                     \
    fOpenId, title, desc, mediaId, messageExt, mediaTagName, taviExtInfo)                      \
  X(tavi_bool, SendMessageToTalloGameCenter,                                                   \
    (tavi_text fOpenid, tavi_text title, tavi_text content, tavi_text pTypeInfo,               \
     tavi_text pButtonInfo, tavi_text taviExtInfo),                                            \
    fOpenid, title, content, pTypeInfo, pButtonInfo, taviExtInfo)                              \
  X(void, CreateYxGroup, (tavi_text unionid, tavi_text chatRoomName, tavi_text chatRoomNickName), \
    unionid, chatRoomName, chatRoomNickName)                                                   \
  X(void, JoinYxGroup, (tavi_text unionid, tavi_text chatRoomNickName), unionid,               \
    chatRoomNickName)                                                                          \
  X(void, QueryYxGroupInfo, (tavi_text unionid, tavi_text openIdList), unionid, openIdList)    \
  X(void, SendToYxGroup,                                                                       \
    (tavi_int msgType, tavi_int subType, tavi_text unionid, tavi_text title,                   \
     tavi_text description, tavi_text messageExt, tavi_text mediaTagName, tavi_text imgUrl,    \
     tavi_text taviExtInfo),                                                                   \
    msgType, subType, unionid, title, description, messageExt, mediaTagName, imgUrl,           \
    taviExtInfo)                                                                               \
  X(void, OpenTalloDeeplink, (tavi_text link), link)                                           \
  X(void, AddCardToYxCardPackage, (tavi_text cardId, tavi_text timestamp, tavi_text sign),     \
    cardId, timestamp, sign)                                                                   \
  X(void, ShowNotice, (tavi_text scene), scene)                                                \
  X(void, HideScrollNotice, (void))                                                            \
  X(char*, GetNoticeData, (tavi_text scene), scene)                                            \
  X(void, OpenUrl, (tavi_text openUrl, tavi_text algorithm), openUrl, algorithm)               \
  X(void, OpenUrlWithScreenDir, (tavi_text openUrl, tavi_int screenDir, tavi_text algorithm),  \
    openUrl, screenDir, algorithm)                                                             \
  X(char*, GetEncodeUrl, (tavi_text openUrl, tavi_text algorithm), openUrl, algorithm)         \
  X(void, OpenOvuCenter,                                                                       \
    (tavi_text gameName, tavi_text actChannelId, tavi_text zoneId, tavi_text platformId,       \
     tavi_text partitionId, tavi_text roleId, tavi_text extra, tavi_int screenDir),            \
    gameName, actChannelId, zoneId, platformId, partitionId, roleId, extra, screenDir)         \
  X(void, ReportEvent, (tavi_text name, tavi_text eventList, tavi_bool isRealTime), name,      \
    eventList, isRealTime)                                                                     \
  X(void, GetNearbyPersonInfo, (void))                                                         \
  X(tavi_bool, GetLocationInfo, (void))                                                        \
  X(tavi_bool, CleanLocation, (void))                                                          \
  X(void, EnableCrashReport, (tavi_bool bQyrEnable, tavi_bool bPoxEnable), bQyrEnable,         \
    bPoxEnable)                                                                                \
  X(tavi_bool, IsPlatformInstalled, (tavi_int platform), platform)                             \
  X(char*, GetPlatformAPPVersion, (tavi_int platform), platform)                               \
  X(tavi_bool, CheckApiSupport, (tavi_int api), api)                                           \
  X(char*, GetVersion, (void))                                                                 \
  X(char*, GetChannelId, (void))                                                               \
  X(char*, GetRegisterChannelId, (void))                                                       \
  X(char*, GetPf, (void))                                                                      \
  X(char*, GetPfKey, (void))                                                                   \
  X(void, FeedbackWithBody, (tavi_text body), body)                                            \
  X(tavi_int, CheckDaxInstalled, (void))                                                       \
  X(void, CheckNeedUpdate, (void))                                                             \
  X(void, StartSaveUpdate, (tavi_bool isUseDax), isUseDax)                                     \
  X(void, ShowAD, (tavi_int scene), scene)                                                     \
  X(void, CloseAD, (tavi_int scene), scene)                                                    \
  X(void, StartGameStatus, (tavi_text status), status)                                         \
  X(void, EndGameStatus, (tavi_text status, tavi_int succ, tavi_int errorCode), status, succ,  \
    errorCode)                                                                                 \
  X(tavi_long, AddLocalNotification, (tavi_text localMsgJsonStr), localMsgJsonStr)             \
  X(void, ClearLocalNotifications, (void))                                                     \
  X(void, SetPushTag, (tavi_text tag), tag)                                                    \
  X(void, DeletePushTag, (tavi_text tag), tag)                                                 \
  X(void, QuiloLog, (tavi_int level, tavi_text log), level, log)                               \
  X(void, SendToTalloWithVideo,                                                                \
    (tavi_int scene, tavi_text title, tavi_text desc, tavi_text videoPath,                     \
     tavi_text mediaTagName, tavi_text messageAction, tavi_text messageExt),                   \
    scene, title, desc, videoPath, mediaTagName, messageAction, messageExt)                    \
  X(void, ReportEngineData, (tavi_text name, tavi_text jsonData), name, jsonData)              \
  X(void, OpenFullScreenWebViewWithJson, (tavi_text jsonStr), jsonStr)                         \
  X(void, ReportMorvan, (tavi_text serialNumber), serialNumber)                                \
  X(void, SendToKestoWithZem,                                                                  \
    (tavi_int scene, tavi_text title, tavi_text desc, tavi_text url, tavi_text imgUrl,         \
     tavi_text jsonString),                                                                    \
    scene, title, desc, url, imgUrl, jsonString)                                               \
  X(void, ReportException,                                                                     \
    (tavi_int exception_type, tavi_text exception_name, tavi_text exception_msg,               \
     tavi_text exception_stack, tavi_text ext_info),                                           \
    exception_type, exception_name, exception_msg, exception_stack, ext_info)                  \
  X(void, LogSDKPlatformVersion, (void))                                                       \
  X(void, QueryUnionID, (void))                                                                \
  X(void, SendToYxWithMiniApp,                                                                 \
    (tavi_int scene, tavi_text title, tavi_text desc, tavi_bytes thumbImgData,                 \
     tavi_int thumbImgDataLen, tavi_text webpageUrl, tavi_text userName, tavi_text path,       \
     tavi_bool withShareTicket, tavi_text messageExt, tavi_text messageAction,                 \
     tavi_text mediaTagName, tavi_int type, tavi_text userOpenId),                             \
    scene, title, desc, thumbImgData, thumbImgDataLen, webpageUrl, userName, path,             \
    withShareTicket, messageExt, messageAction, mediaTagName, type, userOpenId)                \
  X(void, LaunchMiniApp, (tavi_text userName, tavi_text path, tavi_int type), userName, path,  \
    type)                                                                                      \
  X(void, SendToKestoWithText, (tavi_text text, tavi_text extraScene, tavi_text messageExt),   \
    text, extraScene, messageExt)                                                              \
  X(tavi_int, OpenEmbeddedWebView, (tavi_text url), url)                                       \
  X(tavi_int, OpenEmbeddedWebViews, (tavi_text charset, tavi_text data, tavi_int lens),        \
    charset, data, lens)                                                                       \
  X(tavi_int, CloseEmbeddedWebView, (void))                                                    \
  X(void, CallToEmbeddedWebView, (tavi_text embeddedParams), embeddedParams)                   \
  X(tavi_bool, SetEmbeddedWebViewBackground, (tavi_bytes imageData, tavi_int lens), imageData, \
    lens)                                                                                      \
  X(void, SendToYxWithOpenBusinessView,                                                        \
    (tavi_text businessType, tavi_text query, tavi_text extInfo, tavi_text extData),           \
    businessType, query, extInfo, extData)                                                     \
  X(void, GetCountryFromIP, (void))                                                            \
  X(void, SendToKestoWithMiniApp,                                                              \
    (tavi_int scene, tavi_text title, tavi_text desc, tavi_text url, tavi_text imgPath,        \
     tavi_text miniProgramAppid, tavi_text miniProgramPath, tavi_int type),                    \
    scene, title, desc, url, imgPath, miniProgramAppid, miniProgramPath, type)                 \
  X(void, SendToKestoWithVideo,                                                                \
    (tavi_text summary, tavi_text videoPath, tavi_text extraScene, tavi_text messageExt),      \
    summary, videoPath, extraScene, messageExt)

#ifdef __cplusplus
namespace tavi_abi {
extern "C" {
#endif

// Turns a row into a prototype. params brings its own parentheses, which keep its commas from
// splitting the macro argument and then enclose the parameter list; the argument names fall into
// the unused variadic part. The row for LoginOpt becomes TAVI_EXPORT tavi_int LoginOpt (tavi_int
// platform, tavi_int overtime); and the one for GetLoginRecord, which has no names to forward,
// ends in (void). Rows need that void because in C before C23 an empty pair of parentheses leaves
// the arguments unchecked.
#define TAVI_DECLARE_ENTRY(result, name, params, ...) TAVI_EXPORT result name params;
// These declarations stand inside extern "C", so a symbol carries its plain name, such as Login,
// without namespace or parameter types. Overloads are therefore impossible: a variant needs a name
// of its own, as SendToKestoWithPhoto and SendToKestoWithPhotoWithParams have. Changing the
// parameters in a row does not change the symbol either, so a caller built against the earlier row
// still finds it and then passes the wrong arguments. Both sides have to be rebuilt together.
TAVI_ADAPTER_ENTRIES(TAVI_DECLARE_ENTRY)
#undef TAVI_DECLARE_ENTRY

/* Entries of the desktop stand-in only, for tests and the developer overlay; the game never
 * calls them. */

/* Replaces the stand-in's control document with `document` (a JSON object text); NULL reads
 * control.json from the stand-in root again. TAVI_FALSE when the document is refused; the
 * previous one then stays. */
TAVI_EXPORT tavi_bool TaviAdapterControl(const char* document);

/* Blocks until the worker has delivered every waiting message through the bridge, delayed
 * ones at once. Returns how many still wait (0 unless no bridge is registered). Never call it
 * from inside the bridge callback. */
TAVI_EXPORT tavi_int TaviAdapterDrain(void);

#ifdef __cplusplus
}  // extern "C"

/* Every entry by name, in the library's order. */
enum class EntryId : int {
// Gives the row's name and a comma; the comma after the last row is allowed before the closing
// brace. The enum has to stay scoped, because the functions declared above have the same names in
// the same namespace and unscoped enumerators would clash with them. Elsewhere an id serves as a
// template argument, as in Tag<EntryId::Login>, which makes a separate type for each entry and
// lets overload resolution pick the matching Run.
#define TAVI_ENTRY_ID(result, name, params, ...) name,
  // Values follow the position in the list, starting from 0: setBridge is 0, Login 1, LoginOpt 2,
  // QrCodeLogin 3 and GetLoginRecord 4. A row inserted in the middle raises the value of the rows
  // after it, so code compiled or data stored with the earlier numbers no longer matches. A name
  // that stands in two rows fails to compile here, as an enumerator cannot be defined twice.
  TAVI_ADAPTER_ENTRIES(TAVI_ENTRY_ID)
#undef TAVI_ENTRY_ID
};

// Yields +1 for a row whatever it contains, so the rows join into one sum without separators. The
// sign is needed: with a bare 1, three rows would expand to 1 1 1, which is not an expression.
#define TAVI_COUNT_ENTRY(result, name, params, ...) +1
// Three rows would give 0 +1 +1 +1 = 3, and the leading 0 keeps the expression valid for an empty
// list too. Since the ids run from 0 without gaps, they end at kEntryCount - 1, which is the value
// of the last row, SendToKestoWithVideo. A table with one slot per entry can be sized with this
// constant and indexed by the id after a cast to int, because a scoped enum does not convert by
// itself. inline lets the source files that include this header share one definition.
inline constexpr int kEntryCount = 0 TAVI_ADAPTER_ENTRIES(TAVI_COUNT_ENTRY);
#undef TAVI_COUNT_ENTRY

}  // namespace tavi_abi
#endif

#endif
