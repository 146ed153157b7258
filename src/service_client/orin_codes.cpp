#include "service_client/orin_codes.h"

namespace Orin {

const char* OrinErrorCodeName(OrinErrorCode code) {
  switch (code) {
#define ORIN_NAME(member) \
  case OrinErrorCode::member: return #member;
    ORIN_NAME(Success) ORIN_NAME(InnerError) ORIN_NAME(NetworkException) ORIN_NAME(Timeout)
    ORIN_NAME(InvalidArgument) ORIN_NAME(UnderProcessing) ORIN_NAME(Unknown) ORIN_NAME(Empty)
    ORIN_NAME(UserCancel) ORIN_NAME(Uninitialized) ORIN_NAME(NotSupported) ORIN_NAME(NotInstalled)
    ORIN_NAME(RpcError) ORIN_NAME(NoPermission) ORIN_NAME(InvalidGameId) ORIN_NAME(NeedRealNameAuth)
    ORIN_NAME(OrinServerError) ORIN_NAME(NeedSignIn) ORIN_NAME(SignInFailed) ORIN_NAME(AuthFailed)
    ORIN_NAME(AuthExpired) ORIN_NAME(PeerCloseConnection) ORIN_NAME(PeerStopSession)
    ORIN_NAME(StayInQueue) ORIN_NAME(SvrIsFull) ORIN_NAME(OverlappingAccess) ORIN_NAME(FailedToAllocate)
    ORIN_NAME(FlushInvalidData) ORIN_NAME(FlushOverflowKeyLimit) ORIN_NAME(LoadNoData)
    ORIN_NAME(MailInvalidChannelId) ORIN_NAME(MailInvalidRoleId) ORIN_NAME(MailBoxNotExist)
    ORIN_NAME(MailNotExist) ORIN_NAME(MailNoAccessories) ORIN_NAME(MailAccessoriesAlreadyTaken)
    ORIN_NAME(MailAccessoriesInvalidAccess) ORIN_NAME(HasSensitiveWords) ORIN_NAME(OtherError)
#undef ORIN_NAME
  }
  return nullptr;
}

}  // namespace Orin
