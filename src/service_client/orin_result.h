#pragma once
#include <cstdint>
#include <string>

#include "service_client/orin_codes.h"
#include "service_client/verdex_generic.h"

namespace Orin {

// The result of every service operation.
struct OrinResult : VerdexBufferBase {
  OrinErrorCode ErrorCode = OrinErrorCode::Success;
  Text Reason;
  std::int32_t ExtCode = 0;
  // For PeerCloseConnection and PeerStopSession: a StopSessionReason.
  std::int32_t ExtCode2 = 0;

  bool IsSuccess() const { return ErrorCode == OrinErrorCode::Success; }
  // "Timeout, 0, 7, x": the code's name (or number), both extra codes and the reason.
  std::string ToString() const;

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
  bool operator==(const OrinResult&) const = default;
};

// The codes that have one shared, read-only result each.
#define ORIN_SHARED_RESULTS(X)                                                                  \
  X(Success) X(InnerError) X(NetworkException) X(Timeout) X(InvalidArgument) X(LengthError)     \
  X(Unknown) X(Empty) X(NotInitialized) X(NotSupported) X(SystemError) X(NoPermission)          \
  X(InvalidGameId) X(InvalidToken) X(AccessTokenExpired) X(RefreshTokenExpired) X(LoginFailed)  \
  X(NoConnection) X(ConnectFailed) X(IsConnecting) X(ProtocolError) X(PeerCloseConnection)      \
  X(PeerStopSession) X(PkgNotCompleted) X(SendError) X(RecvError) X(StayInQueue) X(SvrIsFull)   \
  X(TokenSvrError) X(AuthFailed) X(WebviewClosed) X(WebviewPageEvent) X(LeafNotFound) X(Others)

// The result record of the bridge's result callbacks. Two results are equal when their codes
// are.
struct Result : VerdexBufferBase {
  Orin::ErrorCode ErrorCode = Orin::ErrorCode::Success;
  Text Reason;
  std::int32_t Extend = 0;
  std::int32_t Extend2 = 0;

  Result() = default;
  explicit Result(Orin::ErrorCode code) : ErrorCode(code) {}
  Result(Orin::ErrorCode code, Text reason) : ErrorCode(code), Reason(std::move(reason)) {}
  Result(Orin::ErrorCode code, std::int32_t extend, Text reason)
      : ErrorCode(code), Reason(std::move(reason)), Extend(extend) {}
  Result(Orin::ErrorCode code, std::int32_t extend, std::int32_t extend2, Text reason)
      : ErrorCode(code), Reason(std::move(reason)), Extend(extend), Extend2(extend2) {}

  bool IsSuccess() const { return ErrorCode == Orin::ErrorCode::Success; }
  bool operator==(const Result& other) const { return ErrorCode == other.ErrorCode; }

  // The shared result of one of the codes above, holding only its code.
#define ORIN_SHARED_RESULT_DECLARATION(code) static const Result code;
  ORIN_SHARED_RESULTS(ORIN_SHARED_RESULT_DECLARATION)
#undef ORIN_SHARED_RESULT_DECLARATION

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
};

}  // namespace Orin
