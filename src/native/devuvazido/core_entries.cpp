// The core's exported entries. None lets an exception out to its caller.
#include <cstdio>

#include "native/devuvazido/platform_core.h"

namespace devuvazido_abi {
namespace {

using devuvazido_standin::PlatformCore;
using Callbacks = PlatformCore::Callbacks;

// Runs the body and returns its value. If anything is thrown, it logs the entry's name and returns
// a value-initialized result instead: 0 for an int32_t body, nothing for a void one. An exception
// must stop here because the callers come in through a C interface.
template <class Body>
auto Guarded(const char* entry, const Body& body) -> decltype(body()) {
  try {
    return body();
  } catch (...) {
    std::fprintf(stderr, "[devuvazido] %s failed inside the stand-in\n", entry);
    return decltype(body())();
  }
}

}  // namespace

// Each setter names its slot with a pointer to member, so Set replaces that one pointer under the
// lock and leaves the other seven alone.
extern "C" DEVUVAZIDO_EXPORT void setVerdexSendMessageCallback(VerdexSendMessageCallback callback) {
  PlatformCore::Get().Set(&Callbacks::message, callback);
}
extern "C" DEVUVAZIDO_EXPORT void setVerdexSendStructCallback(VerdexSendStructCallback callback) {
  PlatformCore::Get().Set(&Callbacks::structure, callback);
}
extern "C" DEVUVAZIDO_EXPORT void setVerdexSendResultCallback(VerdexSendResultCallback callback) {
  PlatformCore::Get().Set(&Callbacks::result, callback);
}
extern "C" DEVUVAZIDO_EXPORT void setVerdexSendResultStructCallback(VerdexSendResultStructCallback callback) {
  PlatformCore::Get().Set(&Callbacks::resultStruct, callback);
}
// Passing null switches this kind off: DevuvazidoSendBuffer then returns 0 without calling
// anything.
extern "C" DEVUVAZIDO_EXPORT void setVerdexSendBufferCallback(VerdexSendBufferCallback callback) {
  PlatformCore::Get().Set(&Callbacks::buffer, callback);
}
extern "C" DEVUVAZIDO_EXPORT void setVerdexSendResultBufferCallback(VerdexSendResultBufferCallback callback) {
  PlatformCore::Get().Set(&Callbacks::resultBuffer, callback);
}
extern "C" DEVUVAZIDO_EXPORT void setVerdexSendResultStructBufferCallback(
    VerdexSendResultStructBufferCallback callback) {
  PlatformCore::Get().Set(&Callbacks::resultStructBuffer, callback);
}
extern "C" DEVUVAZIDO_EXPORT void setVerdexSendVoidMethodCallback(VerdexSendVoidMethodCallback callback) {
  PlatformCore::Get().Set(&Callbacks::voidMethod, callback);
}

// Announcing an id again replaces its type name. An id of 0 or a null name is ignored, and the
// caller is not told.
extern "C" DEVUVAZIDO_EXPORT void addPlatformObject(uint64_t objectId, const char* typeName) {
  Guarded("addPlatformObject", [&] { PlatformCore::Get().Add(objectId, typeName); });
}

// An unknown id is a no-op. A send that has already copied its target can still call back with
// this id just after the removal.
extern "C" DEVUVAZIDO_EXPORT void removePlatformObject(uint64_t objectId) {
  Guarded("removePlatformObject", [&] { PlatformCore::Get().Remove(objectId); });
}

extern "C" DEVUVAZIDO_EXPORT int32_t DevuvazidoSendBuffer(const char* typeName, const char* function,
                                                          const uint8_t* buffer, int32_t len) {
  return Guarded("DevuvazidoSendBuffer", [&]() -> int32_t {
    uint64_t id = 0;
    Callbacks callbacks;
    // Address has to run first, since it fills both the id and the copy of the callbacks; until
    // then every pointer in the copy is null.
    if (!PlatformCore::Get().Address(typeName, id, callbacks) || !callbacks.buffer) return 0;
    // The lock is already released here, so the handler may add or remove objects without
    // deadlocking on the non-recursive mutex.
    callbacks.buffer(id, function, buffer, len);
    return 1;
  });
}

extern "C" DEVUVAZIDO_EXPORT int32_t DevuvazidoSendResultBuffer(const char* typeName, const char* function,
                                                                int32_t result, const uint8_t* buffer,
                                                                int32_t len) {
  return Guarded("DevuvazidoSendResultBuffer", [&]() -> int32_t {
    uint64_t id = 0;
    Callbacks callbacks;
    // With ids 7 and 3 announced under the same type name, the result goes to 3; once 3 is
    // removed, it goes to 7.
    if (!PlatformCore::Get().Address(typeName, id, callbacks) || !callbacks.resultBuffer) return 0;
    callbacks.resultBuffer(id, function, result, buffer, len);
    // 1 means the callback ran and returned, not that the game accepted the data.
    return 1;
  });
}

}  // namespace devuvazido_abi
