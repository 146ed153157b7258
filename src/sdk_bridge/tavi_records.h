#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sdk_bridge/tavi_codes.h"

namespace Tavi {

// Base of the SDK's result records.
struct CallbackRet {
  int flag = eFlag::eFlag_Error;
  std::string desc;
  int platform = 0;

  CallbackRet() = default;
  CallbackRet(int platformCode, int flagCode, std::string description)
      : flag(flagCode), desc(std::move(description)), platform(platformCode) {}
};

struct TokenRet {
  int type = 0;  // eTokenType
  std::string value;
  std::int64_t expiration = 0;

  TokenRet() = default;
  TokenRet(int tokenType, std::string tokenValue, std::int64_t expires)
      : type(tokenType), value(std::move(tokenValue)), expiration(expires) {}
};

struct KVPair {
  std::string key, value;

  KVPair() = default;
  KVPair(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
};

struct LoginRet : CallbackRet {
  std::string open_id, user_id, pf, pf_key;
  std::vector<TokenRet> token;
  std::string morvan_ext;

  // The value of the first token of that type; "" when none matches.
  std::string GetTokenByType(int type) const;
  std::int64_t GetTokenExpireByType(int type) const;
  // By platform: Tallo the pay token (3), Kesto and its hall the access token (1), a guest 6.
  std::string GetAccessToken() const;
};

struct WakeupRet : CallbackRet {
  std::string open_id, media_tag_name, messageExt, lang, country;
  std::vector<KVPair> extInfo;
};

struct ShareRet : CallbackRet {
  std::string extInfo;
};

}  // namespace Tavi
