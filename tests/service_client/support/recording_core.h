#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/table_library.h"

namespace service_test {

// One call the bridge made into the platform core.
struct CoreCall {
  std::string entry;
  std::uint64_t objectId = 0;
  std::string typeName;
  bool operator==(const CoreCall&) const = default;
};

// A platform core that only records what the bridge tells it, in order.
std::shared_ptr<TableLibrary> RecordingCore();
std::vector<CoreCall>& CoreCalls();
// The calls of one entry.
std::vector<CoreCall> CoreCallsOf(const std::string& entry);

}  // namespace service_test
