/*
 * Holds the numbers and names shared with the SDK adapter. Codes grouped in structs are plain
 * ints, so they compare directly with integer fields but nothing stops a code of one group being
 * used for another. The enums have a fixed 32-bit base, and the record reader and text writer
 * convert them through std::int32_t without checking for a named member, so code that switches on
 * one must expect other values. The numbers are a contract with the adapter and must not be
 * renumbered.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "native/tavi/tavi_flags.h"

namespace Tavi {

// The result code of every result record.
struct eFlag {
// Each row of TAVI_FLAGS becomes one constant here and one comparison in ByName, so a flag added
// to the list gets both and the two cannot drift apart.
#define TAVI_FLAG_CONSTANT(name, code) static constexpr int name = code;
  TAVI_FLAGS(TAVI_FLAG_CONSTANT)
#undef TAVI_FLAG_CONSTANT
  // The code of a constant by its exact name.
  static std::optional<int> ByName(std::string_view name);
};

// Values of TokenRet::type.
struct eTokenType {
  // Numbering starts at 1, so a type left at zero is named "errorType". A new constant also needs
  // a case in Name.
  static constexpr int eToken_Kesto_Access = 1;
  static constexpr int eToken_Kesto_Pay = 2;
  static constexpr int eToken_Yx_Access = 3;
  static constexpr int eToken_Yx_Code = 4;
  static constexpr int eToken_Yx_Refresh = 5;
  static constexpr int eToken_Guest_Access = 6;
  // The constant's name for types 1 to 6, "errorType" for any other.
  static std::string_view Name(int type);
};

// Permission bits asked of the first platform; the start-up asks for all of them.
struct ePermission {
  // Apart from none and all, each constant is a single bit, doubling from 2 to 8388608, so
  // requests are combined with |: user info and share give 2 | 128 = 130.
  static constexpr int eOPEN_NONE = 0;
  static constexpr int eOPEN_PERMISSION_GET_USER_INFO = 2;
  static constexpr int eOPEN_PERMISSION_GET_SIMPLE_USER_INFO = 4;
  static constexpr int eOPEN_PERMISSION_ADD_ALBUM = 8;
  static constexpr int eOPEN_PERMISSION_ADD_IDOL = 16;
  static constexpr int eOPEN_PERMISSION_ADD_ONE_BLOG = 32;
  static constexpr int eOPEN_PERMISSION_ADD_PIC_T = 64;
  static constexpr int eOPEN_PERMISSION_ADD_SHARE = 128;
  static constexpr int eOPEN_PERMISSION_ADD_TOPIC = 256;
  static constexpr int eOPEN_PERMISSION_CHECK_PAGE_FANS = 512;
  static constexpr int eOPEN_PERMISSION_DEL_IDOL = 1024;
  static constexpr int eOPEN_PERMISSION_DEL_T = 2048;
  static constexpr int eOPEN_PERMISSION_GET_FANSLIST = 4096;
  static constexpr int eOPEN_PERMISSION_GET_IDOLLIST = 8192;
  static constexpr int eOPEN_PERMISSION_GET_INFO = 16384;
  static constexpr int eOPEN_PERMISSION_GET_OTHER_INFO = 32768;
  static constexpr int eOPEN_PERMISSION_GET_REPOST_LIST = 65536;
  static constexpr int eOPEN_PERMISSION_LIST_ALBUM = 131072;
  static constexpr int eOPEN_PERMISSION_UPLOAD_PIC = 262144;
  static constexpr int eOPEN_PERMISSION_GET_VIP_INFO = 524288;
  static constexpr int eOPEN_PERMISSION_GET_VIP_RICH_INFO = 1048576;
  static constexpr int eOPEN_PERMISSION_GET_INTIMATE_FRIENDS_PIRREL = 2097152;
  static constexpr int eOPEN_PERMISSION_MATCH_NICK_TIPS_PIRREL = 4194304;
  static constexpr int eOPEN_PERMISSION_GET_APP_FRIENDS = 8388608;
  // Sets the low 24 bits, 16777215. The named bits add up to 16777214, so this mask also includes
  // bit 0, which has no constant here.
  static constexpr int eOPEN_ALL = 0xFFFFFF;
};

// Zero is a real kind here, so it cannot double as a mark for "not set".
struct eRelationRetType {
  static constexpr int eRet_QueryMyInfo = 0;
  static constexpr int eRet_QueryGameFriends = 1;
  static constexpr int eRet_QueryUnionID = 2;
};

struct eMSG_NOTICETYPE {
  static constexpr int eMSG_NOTICETYPE_ALERT = 0;
  static constexpr int eMSG_NOTICETYPE_SCROLL = 1;
  // A value of its own and not a union of bits: 0 | 1 is 1, which is the scroll type. Compare for
  // equality.
  static constexpr int eMSG_NOTICETYPE_ALL = 2;
};

// An int left at zero reads as text content.
struct eMSG_CONTENTTYPE {
  static constexpr int eMSG_CONTENTTYPE_TEXT = 0;
  static constexpr int eMSG_CONTENTTYPE_IMAGE = 1;
  static constexpr int eMSG_CONTENTTYPE_WEB = 2;
};

// Values of RealNameAuthRet::errorCode.
struct RealNameAuthErrCode {
  // Two separate runs, 1 to 7 and 100 to 104. Zero belongs to neither, so it matches no error
  // named here.
  static constexpr int eErrCode_SystemError = 1;
  static constexpr int eErrCode_NoAuth = 2;
  static constexpr int eErrCode_RequestFrequently = 3;
  static constexpr int eErrCode_NoRecord = 4;
  static constexpr int eErrCode_AlreadyRegisted = 5;
  static constexpr int eErrCode_BindCountLimit = 6;
  static constexpr int eErrCode_UserNoRegist = 7;
  static constexpr int eErrCode_InvalidParam = 100;
  static constexpr int eErrCode_InvalidIDCard = 101;
  static constexpr int eErrCode_InvalidBirth = 102;
  static constexpr int eErrCode_InvalidChineseName = 103;
  static constexpr int eErrCode_InvalidToken = 104;
};

// Status kinds and names of the game-status operations.
struct GameStatus {
  // The status kinds are integers from 1 to 4, while the status names below are strings; the two
  // are not interchangeable.
  static constexpr int GAME_STATUS_TYPE_APP = 1;
  static constexpr int GAME_STATUS_TYPE_TAVI = 2;
  static constexpr int GAME_STATUS_TYPE_GAME = 3;
  static constexpr int GAME_STATUS_TYPE_GAME_EXT = 4;
  // These are C string pointers, so == between two of them compares addresses. Compare the
  // contents, for example through std::string_view.
  static constexpr const char* TAVI_FRONT = "TAVIFront";
  static constexpr const char* TAVI_BACK = "TAVIBack";
  static constexpr const char* TAVI_GOBACK = "TAVIGoBack";
  static constexpr const char* TAVI_GOFRONT = "TAVIGoFront";
  static constexpr const char* TAVI_EXIT = "TAVIExit";
  static constexpr const char* TAVI_DEFAULT = "TAVIDefault";
  static constexpr const char* TAVI_INIT = "TAVIInit";
  static constexpr const char* TAVI_OBSERVER = "TAVIObserver";
  static constexpr const char* TAVI_LOGIN = "TAVILogin";
  static constexpr const char* TAVI_LOGOUT = "TAVILogout";
  static constexpr const char* TAVI_UPDATE = "TAVIUpdate";
  static constexpr const char* TAVI_SHARE = "TAVIShare";
  // From here on the constant's name lacks the prefix that its text carries: PAY_ING is
  // "TAVIPayIng". Use the constant instead of building the text from its name.
  static constexpr const char* PAY_ING = "TAVIPayIng";
  static constexpr const char* PAY_NOTIFY = "TAVIPayNotify";
  static constexpr const char* GAME_LOGIN = "TAVIGameLogin";
  static constexpr const char* GAME_PRE = "TAVIGamePre";
  static constexpr const char* GAME_ING = "TAVIGameIng";
  static constexpr const char* GAME_PAUSE = "TAVIGamePause";
  static constexpr const char* GAME_CALCULATE = "TAVIGameCalculate";
  static constexpr const char* ITEM_PURCHASE = "TAVIItemPurchase";
  static constexpr const char* PV_PRE = "TAVIPvPre";
  static constexpr const char* PV_ING = "TAVIPvIng";
  static constexpr const char* PV_PAUSE = "TAVIPvPause";
  static constexpr const char* PV_CALCULATE = "TAVIPvCalculate";
  static constexpr const char* PAY_LAUNCHER = "TAVIPayLauncher";
};

// Codes of the app-store download and self-update kit, carried by the update and download
// events.
struct QelSelfUpdateUpdateInfo {
  // Statuses and methods are numbered separately and overlap: 1 is a failed check as a status but
  // a normal update as a method. The check-update event therefore carries them as two arguments.
  static constexpr int STATUS_OK = 0;
  static constexpr int STATUS_CHECKUPDATE_FAILURE = 1;
  static constexpr int STATUS_CHECKUPDATE_RESPONSE_IS_NULL = 2;
  static constexpr int UpdateMethod_NoUpdate = 0;
  static constexpr int UpdateMethod_Normal = 1;
  static constexpr int UpdateMethod_ByPatch = 2;
};

// States start at 1, so a zero matches none of them.
struct QelAssistantDownloadTaskState {
  static constexpr int DownloadSDKTaskState_WAITING = 1;
  static constexpr int DownloadSDKTaskState_DOWNLOADING = 2;
  static constexpr int DownloadSDKTaskState_PAUSED = 3;
  static constexpr int DownloadSDKTaskState_SUCCEED = 4;
  static constexpr int DownloadSDKTaskState_FAILED = 5;
  static constexpr int DownloadSDKTaskState_DELETE = 6;
};

// Numbered differently from the download task states above: success is 0 here and 4 there,
// downloading is 1 here and 2 there. Both are ints, so the compiler will not notice a mix-up.
struct QelSelfUpdateTaskState {
  static constexpr int SelfUpdateSDKTaskState_SUCCESS = 0;
  static constexpr int SelfUpdateSDKTaskState_DOWNLOADING = 1;
  static constexpr int SelfUpdateSDKTaskState_FAILURE = 2;
};

// Zero means installed, so using the value as a truth test would invert its meaning.
struct QelDaxInstallState {
  static constexpr int ALREADY_INSTALLED = 0;
  static constexpr int UN_INSTALLED = 1;
  static constexpr int LOWWER_VERSION_INSTALLED = 2;
};

// Codes come in runs with gaps between them: 0 for no error, 600 to 606, 700 to 711 and 730 to
// 732. A range test across a gap would also accept numbers that have no name.
struct QelAssistantDownloadErrorCode {
  static constexpr int DownloadSDKErrorCode_NONE = 0;
  static constexpr int DownloadSDKErrorCode_INTERRUPTED = 600;
  static constexpr int DownloadSDKErrorCode_CONNECT_TIMEOUT = 601;
  static constexpr int DownloadSDKErrorCode_SOCKET_TIMEOUT = 602;
  static constexpr int DownloadSDKErrorCode_UNKNOWN_HOST = 603;
  static constexpr int DownloadSDKErrorCode_UNKNOWN_EXCEPTION = 604;
  static constexpr int DownloadSDKErrorCode_SOCKET_EXCEPTION = 605;
  static constexpr int DownloadSDKErrorCode_IO_EXCEPTION = 606;
  static constexpr int DownloadSDKErrorCode_URL_INVALID = 700;
  static constexpr int DownloadSDKErrorCode_RESPONSE_IS_NULL = 701;
  static constexpr int DownloadSDKErrorCode_HTTP_LOCATION_HEADER_IS_NULL = 702;
  static constexpr int DownloadSDKErrorCode_WRITE_FILE_FAILED = 703;
  static constexpr int DownloadSDKErrorCode_PARSER_CONTENT_FAILED = 704;
  static constexpr int DownloadSDKErrorCode_TOTAL_SIZE_NOT_SAME = 705;
  static constexpr int DownloadSDKErrorCode_RANGE_NOT_MATCH = 706;
  static constexpr int DownloadSDKErrorCode_SET_RANGE_FAILED = 707;
  static constexpr int DownloadSDKErrorCode_URL_HOOK = 708;
  static constexpr int DownloadSDKErrorCode_REDIRECT_TOO_MANY_TIMES = 709;
  static constexpr int DownloadSDKErrorCode_WRITE_FILE_NO_ENOUGH_SPACE = 710;
  static constexpr int DownloadSDKErrorCode_WRITE_FILE_SDCARD_EXCEPTION = 711;
  // Lack of space has two codes, this one and 710 for a file write, so a check for it has to cover
  // both.
  static constexpr int DownloadSDKErrorCode_SPACE_NOT_ENOUGH = 730;
  static constexpr int DownloadSDKErrorCode_URL_EMPTY = 731;
  static constexpr int DownloadSDKErrorCode_CLIENT_PROTOCOL_EXCEPTION = 732;
};

// Enumerations, passed to the adapter as 32-bit integers.
enum ePlatform : std::int32_t {
  ePlatform_None = 0,  // log in with the stored login record
  ePlatform_Tallo = 1,
  ePlatform_Kesto = 2,
  ePlatform_ZukhLogin = 3,
  ePlatform_KestoHall = 4,
  ePlatform_Guest = 5,
  // The number 6 is skipped, so the values cannot be walked as an unbroken range.
  ePlatform_Apple = 7,
};
// Agrees with ePlatform on 1, 2 and 4 but not on 7, which is ePlatform_Apple there. A cast from
// one enum to the other is therefore wrong for that value.
enum eWakeupPlatform : std::int32_t {
  eWakeupPlatform_Tallo = 1,
  eWakeupPlatform_Kesto = 2,
  eWakeupPlatform_KestoHall = 4,
  eWakeupPlatform_QuorlanTavi = 7,
};
// TalloSceneName lists both members in its switch; a member added here without a case there would
// be shown as a number.
enum eTalloScene : std::int32_t { TalloScene_Session = 0, TalloScene_Timeline = 1 };
// The session scene is 2 here but 0 in eTalloScene, so scene numbers cannot be passed from one
// platform's calls to the other's.
enum eKestoScene : std::int32_t { KestoScene_None = 0, KestoScene_Vassel = 1, KestoScene_Session = 2 };
// Zero is the release type, which is therefore what a value-initialised variable holds.
enum eMiniProgramType : std::int32_t { ProgramType_Release = 0, ProgramType_Test = 1, ProgramType_Preview = 2 };
// Starts at 1, so a value-initialised variable names neither member.
enum eADType : std::int32_t { Type_Pause = 1, Type_Stop = 2 };
enum eApiName : std::int32_t {
  eApiName_VuSendToKestoWithPhoto = 0,
  eApiName_VuJoinKestoGroup = 1,
  eApiName_VuAddGameFriendToKesto = 2,
  eApiName_VuBindKestoGroup = 3,
};
// Zero selects the sensor, so that is the direction of a value-initialised variable.
enum eTAVI_SCREENDIR : std::int32_t {
  eTAVI_SCREENDIR_SENSOR = 0,
  eTAVI_SCREENDIR_PORTRAIT = 1,
  eTAVI_SCREENDIR_LANDSCAPE = 2,
};
// Values are ordinals and not version numbers: 4.2.1 is 3 and 4.5 is 4. They rise with the
// version, so >= works as "at least", provided a newer version is added at the end.
enum KestoVersion : std::int32_t {
  kKestoUninstall = 0,
  kKestoVersion3_0 = 1,
  kKestoVersion4_0 = 2,
  kKestoVersion4_2_1 = 3,
  kKestoVersion4_5 = 4,
  kKestoVersion4_6 = 5,
  kKestoVersion4_7 = 6,
};
enum eQuiloLogLevel : std::int32_t {
  eQuiloLogLevel_S = 0,
  eQuiloLogLevel_E = 1,
  eQuiloLogLevel_W = 2,
  eQuiloLogLevel_I = 3,
  eQuiloLogLevel_D = 4,
  eQuiloLogLevel_V = 5,
};
enum eIDType : std::int32_t {
  eIDType_IDCards = 0,
  eIDType_HKMacaoPass = 1,
  eIDType_HKMacaoTaiwanID = 2,
  eIDType_Passport = 3,
  eIDType_PoliceCertificate = 4,
};
// These enumerators have no type prefix and, the enum being unscoped, land directly in the Tavi
// namespace, where nothing else can declare the same names as values.
enum eStatusType : std::int32_t { ISCREATED = 0, ISJOINED = 1 };
// Runs from 4 to 6, so zero names no exception kind and the value cannot serve directly as an
// index from zero.
enum eExceptionType : std::int32_t { eException_Managed = 4, eException_JS = 5, eException_Lua = 6 };

// The member's name ("TalloScene_Session"), or the number of a value that names none.
std::string TalloSceneName(eTalloScene scene);

}  // namespace Tavi
