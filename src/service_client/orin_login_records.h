#pragma once
#include <cstdint>
#include <vector>

#include "service_client/orin_codes.h"
#include "service_client/verdex_generic.h"

// The records of start-up and sign-in. The login and account records carry tokens, so they
// have no text form: nothing can print them into a log line.
namespace Orin {

// The start-up request.
struct OrinInitInfo : VerdexBufferBase {
  bool AutoReSignIn = true;

  bool WriteTo(VerdexBufferWriter& writer) const override { return writer.Write(AutoReSignIn); }
  bool ReadFrom(VerdexBufferReader& reader) override { return reader.Read(AutoReSignIn); }
  bool operator==(const OrinInitInfo&) const = default;
};

// One platform token of the login record.
struct OrinLoginTokenRet : VerdexBufferBase {
  static constexpr std::int32_t kTokenNone = 0;
  static constexpr std::int32_t kTokenAccess = 1;
  static constexpr std::int32_t kTokenRefresh = 2;
  static constexpr std::int32_t kTokenPay = 3;
  static constexpr std::int32_t kTokenPf = 4;
  static constexpr std::int32_t kTokenPfKey = 5;

  std::int32_t Type = kTokenNone;
  Text Desc;  // the token's value
  std::int64_t Expiration = 0;

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
  bool operator==(const OrinLoginTokenRet&) const = default;
};

// The platform login record handed over before a sign-in.
struct OrinLoginRet : VerdexBufferBase {
  std::int32_t Flag = 0;
  Text Desc;
  std::int32_t Platform = 0;
  Text OpenId;
  std::vector<OrinLoginTokenRet> Token;
  Text UserId;
  Text Pf;
  Text PfKey;

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
  bool operator==(const OrinLoginRet&) const = default;
};

// The signed-in account.
struct OrinAccountInfo : VerdexBufferBase {
  ChannelType Channel = ChannelType::None;
  Text OpenId;
  Text AccessToken;
  Text RefreshToken;

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
  bool operator==(const OrinAccountInfo&) const = default;
};

}  // namespace Orin
