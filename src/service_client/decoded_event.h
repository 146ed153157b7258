#pragma once
#include <string>

#include "platform/log.h"
#include "service_client/verdex_types.h"

namespace Orin {

// What every callback handler of the services does: with no subscriber nothing happens;
// otherwise a new record (its defaults) is decoded from the bytes and raised. A record that
// does not decode is dropped with one line naming the handler.
template <class Record, class Event, class... Before>
void RaiseDecoded(const char* handler, const Event& event, const Bytes& bytes, Before... before) {
  if (event.Count() == 0) return;
  Record record;
  if (!record.Decode(bytes)) {
    eng::LogWarning(std::string(handler) + ": dropped a result of " + std::to_string(bytes.size()) +
                    " bytes that does not decode");
    return;
  }
  event.Raise(before..., record);
}

}  // namespace Orin
