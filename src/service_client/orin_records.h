#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "service_client/orin_codes.h"

namespace Orin {

// The result of every service operation.
struct OrinResult {
  OrinErrorCode ErrorCode = OrinErrorCode::Success;
  std::optional<std::string> Reason;
  int ExtCode = 0;
  int ExtCode2 = 0;

  bool IsSuccess() const { return ErrorCode == OrinErrorCode::Success; }
  // "NeedSignIn, 0, 0, reason".
  std::string ToString() const;
};

struct OrinInitInfo {
  bool AutoReSignIn = true;
};

// The signed-in account; made empty at start-up and after a sign-out.
struct OrinAccountInfo {
  ChannelType Channel = ChannelType::None;
  std::optional<std::string> OpenId, AccessToken, RefreshToken;
};

struct FlushDataResponseInfo {
  OrinResult Result;
  std::optional<std::string> GameId;
  std::int64_t AsyncId = 0;
};

struct LoadDataResponseInfo {
  OrinResult Result;
  std::optional<std::string> GameId;
  std::int64_t AsyncId = 0;
  std::optional<std::string> Data;
  std::int64_t Size = 0;
};

}  // namespace Orin
