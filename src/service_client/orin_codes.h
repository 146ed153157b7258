#pragma once

namespace Orin {

// Result codes of the service client; the numbers match the native library's.
enum class OrinErrorCode : int {
  Success = 0, InnerError = 1, NetworkException = 2, Timeout = 3, InvalidArgument = 4,
  UnderProcessing = 5, Unknown = 6, Empty = 7, UserCancel = 8, Uninitialized = 9,
  NotSupported = 10, NotInstalled = 11, RpcError = 12, NoPermission = 13, InvalidGameId = 14,
  NeedRealNameAuth = 15, OrinServerError = 16, NeedSignIn = 20, SignInFailed = 21,
  AuthFailed = 22, AuthExpired = 23, PeerCloseConnection = 24, PeerStopSession = 25,
  StayInQueue = 26, SvrIsFull = 27, OverlappingAccess = 40, FailedToAllocate = 41,
  FlushInvalidData = 42, FlushOverflowKeyLimit = 43, LoadNoData = 44,
  MailInvalidChannelId = 60, MailInvalidRoleId = 61, MailBoxNotExist = 62, MailNotExist = 63,
  MailNoAccessories = 64, MailAccessoriesAlreadyTaken = 65, MailAccessoriesInvalidAccess = 66,
  HasSensitiveWords = 80, OtherError = 10000,
};

// The code's member name, or its decimal number when no member has it.
const char* OrinErrorCodeName(OrinErrorCode code);

enum class ChannelType : int { Empty = -1, None = 0, Tallo = 1, Kesto = 2, Guest = 3 };

enum class SigningState : int { SignedOut = 0, SigningIn = 1, SignedIn = 2, NetworkException = 3, Error = 4 };

}  // namespace Orin
