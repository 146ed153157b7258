/*
 * Expands each code table of the header into a switch from number to member name, so a new row
 * there gains its enum member and its text together.
 */
#include "service_client/orin_codes.h"

namespace Orin {

#define ORIN_NAME_CASE(member, number) \
  case number:                         \
    return #member;
// Two rows of one table sharing a number would not compile, as case labels must differ.
// OrinErrorCode 17 has no row, so Name gives an empty view and CodeText falls back to "17".
#define ORIN_NAME_FUNCTION(Type, TABLE)                  \
  std::string_view Name(Type code) {                     \
    switch (static_cast<std::int32_t>(code)) {           \
      TABLE(ORIN_NAME_CASE)                              \
      default:                                           \
        return {};                                       \
    }                                                    \
  }
ORIN_NAME_FUNCTION(OrinErrorCode, ORIN_ERROR_CODES)
ORIN_NAME_FUNCTION(ChannelType, ORIN_CHANNEL_TYPES)
ORIN_NAME_FUNCTION(SigningState, ORIN_SIGNING_STATES)
ORIN_NAME_FUNCTION(WakeupState, ORIN_WAKEUP_STATES)
ORIN_NAME_FUNCTION(StopSessionReason, ORIN_STOP_SESSION_REASONS)
ORIN_NAME_FUNCTION(OrinWebviewScreenDir, ORIN_WEBVIEW_SCREEN_DIRS)
ORIN_NAME_FUNCTION(SensWordsType, ORIN_SENS_WORDS_TYPES)
ORIN_NAME_FUNCTION(ErrorCode, ORIN_BRIDGE_ERROR_CODES)
#undef ORIN_NAME_FUNCTION
#undef ORIN_NAME_CASE

}  // namespace Orin
