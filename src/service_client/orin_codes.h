#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The service client's code tables, X(member, number) in the library's order. The numbers travel
// on the wire (as int32) and match the native library's; the member names are their texts.
#define ORIN_ERROR_CODES(X)                                                                     \
  X(Success, 0) X(InnerError, 1) X(NetworkException, 2) X(Timeout, 3) X(InvalidArgument, 4)     \
  X(UnderProcessing, 5) X(Unknown, 6) X(Empty, 7) X(UserCancel, 8) X(Uninitialized, 9)          \
  X(NotSupported, 10) X(NotInstalled, 11) X(RpcError, 12) X(NoPermission, 13)                   \
  X(InvalidGameId, 14) X(NeedRealNameAuth, 15) X(OrinServerError, 16) X(NeedSignIn, 20)         \
  X(SignInFailed, 21) X(AuthFailed, 22) X(AuthExpired, 23) X(PeerCloseConnection, 24)           \
  X(PeerStopSession, 25) X(StayInQueue, 26) X(SvrIsFull, 27) X(OverlappingAccess, 40)           \
  X(FailedToAllocate, 41) X(FlushInvalidData, 42) X(FlushOverflowKeyLimit, 43) X(LoadNoData, 44) \
  X(MailInvalidChannelId, 60) X(MailInvalidRoleId, 61) X(MailBoxNotExist, 62)                   \
  X(MailNotExist, 63) X(MailNoAccessories, 64) X(MailAccessoriesAlreadyTaken, 65)               \
  X(MailAccessoriesInvalidAccess, 66) X(HasSensitiveWords, 80) X(OtherError, 10000)

// Faceboo has seven letters.
#define ORIN_CHANNEL_TYPES(X)                                                                   \
  X(Empty, -1) X(None, 0) X(Tallo, 1) X(Kesto, 2) X(Guest, 3) X(Faceboo, 4) X(GameCenter, 5)    \
  X(Google, 6) X(Twitter, 9)

#define ORIN_SIGNING_STATES(X) X(SignedOut, 0) X(SigningIn, 1) X(SignedIn, 2) X(NetworkException, 3) X(Error, 4)

#define ORIN_WAKEUP_STATES(X) X(Success, 0) X(NeedLogin, 1) X(NeedSelectAccount, 2)

#define ORIN_STOP_SESSION_REASONS(X) \
  X(KickoffByServer, 1) X(OffsiteSignIn, 2) X(IsInBlackList, 3) X(DeviceNumOutOfLimit, 4)

// Portait, not Portrait.
#define ORIN_WEBVIEW_SCREEN_DIRS(X) X(Sensor, 0) X(Portait, 1) X(Landscape, 2)

#define ORIN_SENS_WORDS_TYPES(X) \
  X(PlayerName, 1) X(UserSign, 2) X(UserDesc, 3) X(UserWord, 4) X(Title, 5) X(Comment, 6) X(Article, 7)

// The codes of the bridge's own result record.
#define ORIN_BRIDGE_ERROR_CODES(X)                                                              \
  X(Success, 0) X(InnerError, 1) X(NetworkException, 2) X(Timeout, 3) X(InvalidArgument, 4)     \
  X(LengthError, 5) X(Unknown, 6) X(Empty, 7) X(NotInitialized, 9) X(NotSupported, 10)          \
  X(NotInstalled, 11) X(SystemError, 12) X(NoPermission, 13) X(InvalidGameId, 14)               \
  X(InvalidToken, 100) X(NoToken, 101) X(AccessTokenExpired, 102) X(RefreshTokenExpired, 103)   \
  X(PayTokenExpired, 104) X(LoginFailed, 105) X(UserCancel, 106) X(UserDenied, 107)             \
  X(Checking, 108) X(NeedRealNameAuth, 109) X(NoConnection, 200) X(ConnectFailed, 201)          \
  X(IsConnecting, 202) X(ProtocolError, 203) X(PeerCloseConnection, 204) X(PeerStopSession, 205) \
  X(PkgNotCompleted, 206) X(SendError, 207) X(RecvError, 208) X(StayInQueue, 209)               \
  X(SvrIsFull, 210) X(TokenSvrError, 211) X(AuthFailed, 212) X(Overflow, 213)                   \
  X(WebviewClosed, 400) X(WebviewPageEvent, 401) X(LeafNotFound, 500) X(PlatformNotFound, 501)  \
  X(LbsNeedOpenLocation, 600) X(LbsLocateFail, 601) X(Others, 10000)

namespace Orin {

#define ORIN_ENUM_MEMBER(member, number) member = number,
enum class OrinErrorCode : std::int32_t { ORIN_ERROR_CODES(ORIN_ENUM_MEMBER) };
enum class ChannelType : std::int32_t { ORIN_CHANNEL_TYPES(ORIN_ENUM_MEMBER) };
// The state of the state-change event; part of no record.
enum class SigningState : std::int32_t { ORIN_SIGNING_STATES(ORIN_ENUM_MEMBER) };
enum class WakeupState : std::int32_t { ORIN_WAKEUP_STATES(ORIN_ENUM_MEMBER) };
// Carried in ExtCode2 of a result with PeerCloseConnection or PeerStopSession.
enum class StopSessionReason : std::int32_t { ORIN_STOP_SESSION_REASONS(ORIN_ENUM_MEMBER) };
// The orientation argument of the web-page operation; part of no record.
enum class OrinWebviewScreenDir : std::int32_t { ORIN_WEBVIEW_SCREEN_DIRS(ORIN_ENUM_MEMBER) };
enum class SensWordsType : std::int32_t { ORIN_SENS_WORDS_TYPES(ORIN_ENUM_MEMBER) };
enum class ErrorCode : std::int32_t { ORIN_BRIDGE_ERROR_CODES(ORIN_ENUM_MEMBER) };
#undef ORIN_ENUM_MEMBER

// The member's name; empty when no member has the number.
std::string_view Name(OrinErrorCode code);
std::string_view Name(ChannelType code);
std::string_view Name(SigningState code);
std::string_view Name(WakeupState code);
std::string_view Name(StopSessionReason code);
std::string_view Name(OrinWebviewScreenDir code);
std::string_view Name(SensWordsType code);
std::string_view Name(ErrorCode code);

// The text form of a code: its member's name, or its decimal number when no member has it.
template <class Code>
std::string CodeText(Code code) {
  const std::string_view name = Name(code);
  return name.empty() ? std::to_string(static_cast<std::int32_t>(code)) : std::string(name);
}

}  // namespace Orin
