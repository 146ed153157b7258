#pragma once
#include <string_view>

#include "platform/json/json.h"

namespace Tavi {

// The handler of one kind of queued result message: it reads the message (a result record, or
// a few members) and raises the matching event of TaviEvent.
struct MessageHandler {
  const char* method;  // the message's "TaviMethod"
  void (*handle)(const eng::Json& message);
};

// The handler named by a message; null for a name outside the fixed table.
const MessageHandler* FindHandler(std::string_view method);

}  // namespace Tavi
