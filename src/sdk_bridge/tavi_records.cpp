#include "sdk_bridge/tavi_records.h"

namespace Tavi {

std::string LoginRet::GetTokenByType(int type) const {
  for (const TokenRet& t : token)
    if (t.type == type) return t.value;
  return "";
}

std::int64_t LoginRet::GetTokenExpireByType(int type) const {
  for (const TokenRet& t : token)
    if (t.type == type) return t.expiration;
  return 0;
}

std::string LoginRet::GetAccessToken() const {
  switch (platform) {
    case ePlatform::ePlatform_Tallo: return GetTokenByType(3);
    case ePlatform::ePlatform_Kesto:
    case ePlatform::ePlatform_KestoHall: return GetTokenByType(1);
    case ePlatform::ePlatform_Guest: return GetTokenByType(6);
    default: return "";
  }
}

}  // namespace Tavi
