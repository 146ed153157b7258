#pragma once
#include <cstdint>

// The numbers the service library answers with: result codes, sign-in states, channels and
// token kinds, as the game's records carry them.
namespace orin_standin {

enum Code : std::int32_t {
  kSuccess = 0,
  kNetworkException = 2,
  kTimeout = 3,
  kInvalidArgument = 4,
  kUninitialized = 9,
  kOrinServerError = 16,
  kNeedSignIn = 20,
  kAuthFailed = 22,
  kAuthExpired = 23,
  kFlushInvalidData = 42,
  kLoadNoData = 44,
};

enum State : std::int32_t { kSignedOut = 0, kSigningIn = 1, kSignedIn = 2, kStateNetworkException = 3, kError = 4 };

inline constexpr std::int32_t kChannelTallo = 1;
inline constexpr std::int32_t kChannelKesto = 2;
inline constexpr std::int32_t kTokenAccess = 1;
// The desktop's game id, reported with every cloud save.
inline constexpr std::int64_t kGameId = 1;

inline constexpr const char* kClientType = "Orin.OrinClientImpl";
inline constexpr const char* kProfileType = "Orin.ProfileService";
inline constexpr const char* kExtendType = "Orin.ExtendService";

}  // namespace orin_standin
