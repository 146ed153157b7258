/*
 * Translates between codes and their names, with each function giving unknown input its own
 * fallback.
 */
#include "sdk_bridge/tavi_codes.h"

#include <string>

namespace Tavi {

// The flag list expands to one comparison per flag, with #flag supplying the text, so matching is
// exact and case-sensitive.
std::optional<int> eFlag::ByName(std::string_view name) {
#define TAVI_FLAG_CASE(flag, code) \
  if (name == #flag) return code;
  TAVI_FLAGS(TAVI_FLAG_CASE)
#undef TAVI_FLAG_CASE
  return std::nullopt;
}

std::string_view eTokenType::Name(int type) {
  switch (type) {
    case eToken_Kesto_Access:
      return "eToken_Kesto_Access";
    case eToken_Kesto_Pay:
      return "eToken_Kesto_Pay";
    case eToken_Yx_Access:
      return "eToken_Yx_Access";
    case eToken_Yx_Code:
      return "eToken_Yx_Code";
    case eToken_Yx_Refresh:
      return "eToken_Yx_Refresh";
    case eToken_Guest_Access:
      return "eToken_Guest_Access";
    default:
      return "errorType";
  }
}

std::string TalloSceneName(eTalloScene scene) {
  switch (scene) {
    case TalloScene_Session:
      return "TalloScene_Session";
    case TalloScene_Timeline:
      return "TalloScene_Timeline";
  }
  // Reached by numbers cast to the enum without a check, as the record reader does: 7 gives "7".
  return std::to_string(static_cast<int>(scene));
}

}  // namespace Tavi
