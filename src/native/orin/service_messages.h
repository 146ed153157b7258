#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "native/orin/wire.h"

// The records the service library sends and the login record it receives.
namespace orin_standin {

using Bytes = std::vector<std::uint8_t>;

struct ResultRecord {
  std::int32_t code = 0;
  std::optional<std::string> reason;
  std::int32_t extCode = 0;
  std::int32_t extCode2 = 0;
};

void WriteResult(WireWriter& writer, const ResultRecord& result);
Bytes EncodeResult(const ResultRecord& result);
Bytes EncodeAccount(std::int32_t channel, const std::string& openId, const std::string& accessToken,
                    const std::string& refreshToken);
Bytes EncodeFlushResponse(const ResultRecord& result, std::int64_t asyncId);
Bytes EncodeLoadResponse(const ResultRecord& result, std::int64_t asyncId, const std::string& data);
// The answers that are an async id, a result, then the record's own tail.
Bytes EncodeTextResponse(std::int64_t asyncId, const ResultRecord& result, const std::optional<std::string>& text);
Bytes EncodeSafeTokenResponse(std::int64_t asyncId, const ResultRecord& result);
Bytes EncodeRealNameResponse(std::int64_t asyncId, const ResultRecord& result, std::int32_t realFlag);

// What the service keeps of a login record: never its tokens.
struct LoginClaim {
  std::int32_t flag = 0;
  std::int32_t platform = 0;
  std::optional<std::string> openId;
  bool hasAccessToken = false;
};
// Nothing when the bytes are not a login record.
std::optional<LoginClaim> DecodeLogin(const std::uint8_t* bytes, std::int32_t length);

}  // namespace orin_standin
