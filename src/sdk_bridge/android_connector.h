#pragma once
#include <string>

namespace Tavi {

// The binding to the native SDK adapter library "TaviAdapter": one static operation per entry,
// bound at its first successful call. An entry that cannot be bound throws
// std::runtime_error naming the library or the entry, and is tried again at its next call.
class AndroidConnector {
 public:
  static void Login(int platform);
  static void SetPermission(int permissions);
  static void QuiloLog(int level, const std::string& log);
};

}  // namespace Tavi
