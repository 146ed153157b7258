/*
 * Builds the one-line text of a result, using the plain number when its code has no name.
 */
#include "service_client/orin_records.h"

namespace Orin {

std::string OrinResult::ToString() const {
  const char* name = OrinErrorCodeName(ErrorCode);
  // A null name selects the number, so an unnamed code 77 gives "77".
  std::string text = name ? name : std::to_string(static_cast<int>(ErrorCode));
  text += ", " + std::to_string(ExtCode) + ", " + std::to_string(ExtCode2) + ", ";
  if (Reason) text += *Reason;
  return text;
}

}  // namespace Orin
