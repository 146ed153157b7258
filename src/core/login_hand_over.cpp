// The SDK's login record handed to the service client.
#include "core/manager_game.h"
#include "sdk_bridge/tavi_codes.h"

namespace game {

// Several source types share one result, so the original type cannot be recovered from it: both
// eToken_Kesto_Pay and eToken_Yx_Code become kTokenPay.
std::int32_t OrinTokenTypeFor(int taviTokenType) {
  using Token = Orin::OrinLoginTokenRet;
  switch (taviTokenType) {
    case Tavi::eTokenType::eToken_Kesto_Pay:
    case Tavi::eTokenType::eToken_Yx_Code: return Token::kTokenPay;
    case Tavi::eTokenType::eToken_Yx_Refresh: return Token::kTokenRefresh;
    default: return Token::kTokenAccess;  // both access tokens, the guest's and any unknown type
  }
}

Orin::OrinLoginRet ManagerGame::TAVILoginRetToOrinLoginRet(const Tavi::LoginRet& ret) {
  Orin::OrinLoginRet login;
  login.Flag = ret.flag;
  login.Desc = ret.desc;
  login.Platform = ret.platform;
  login.OpenId = ret.open_id;
  // An absent token list is read as an empty one, so the login then carries no tokens. The
  // temporary vector lives until the loop ends, which keeps the reference valid.
  for (const Tavi::TokenRet& token : ret.token.value_or(std::vector<Tavi::TokenRet>{})) {
    Orin::OrinLoginTokenRet entry;
    entry.Type = OrinTokenTypeFor(token.type);
    // The token string itself travels in Desc, not a description of it.
    entry.Desc = token.value;
    entry.Expiration = token.expiration;
    login.Token.push_back(std::move(entry));
  }
  login.UserId = ret.user_id;
  login.Pf = ret.pf;
  login.PfKey = ret.pf_key;
  return login;
}

}  // namespace game
