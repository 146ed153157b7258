/*
 * Plays the platform core with functions that append a CoreCall to one process-wide list and do
 * nothing else. RecordingCore() serves their addresses under the entry names, and tests read the
 * list through CoreCalls() or CoreCallsOf(). The list outlives each library, so a test clears it
 * to start from nothing.
 */
#include "support/recording_core.h"

#include "native/devuvazido/devuvazido.h"

namespace service_test {
namespace {

// Drops the callback itself and keeps only the entry name, with id 0 and no type name.
template <class Callback>
void Registered(const char* entry, Callback) {
  CoreCalls().push_back({entry, 0, ""});
}

#define RECORD_SETTER(type, entry) \
  void entry(type callback) { Registered(#entry, callback); }
RECORD_SETTER(VerdexSendMessageCallback, setVerdexSendMessageCallback)
RECORD_SETTER(VerdexSendStructCallback, setVerdexSendStructCallback)
RECORD_SETTER(VerdexSendResultCallback, setVerdexSendResultCallback)
RECORD_SETTER(VerdexSendResultStructCallback, setVerdexSendResultStructCallback)
RECORD_SETTER(VerdexSendBufferCallback, setVerdexSendBufferCallback)
RECORD_SETTER(VerdexSendResultBufferCallback, setVerdexSendResultBufferCallback)
RECORD_SETTER(VerdexSendResultStructBufferCallback, setVerdexSendResultStructBufferCallback)
RECORD_SETTER(VerdexSendVoidMethodCallback, setVerdexSendVoidMethodCallback)
#undef RECORD_SETTER

void addPlatformObject(std::uint64_t objectId, const char* typeName) {
  CoreCalls().push_back({"addPlatformObject", objectId, typeName ? typeName : "(null)"});
}

void removePlatformObject(std::uint64_t objectId) { CoreCalls().push_back({"removePlatformObject", objectId, ""}); }

}  // namespace

std::vector<CoreCall>& CoreCalls() {
  static std::vector<CoreCall> calls;
  return calls;
}

std::vector<CoreCall> CoreCallsOf(const std::string& entry) {
  std::vector<CoreCall> out;
  for (const CoreCall& call : CoreCalls())
    if (call.entry == entry) out.push_back(call);
  return out;
}

std::shared_ptr<TableLibrary> RecordingCore() {
  auto core = std::make_shared<TableLibrary>("devuvazido");
// Walks the core's entry list, so each entry named there needs a function of the same name visible
// here.
#define SERVE_RECORDER(result, name, params, ...) core->Serve(#name, reinterpret_cast<void*>(&name));
  DEVUVAZIDO_ENTRIES(SERVE_RECORDER)
#undef SERVE_RECORDER
  return core;
}

}  // namespace service_test
