/* The platform core "devuvazido" (libdevuvazido.so): its C entry points.
 *
 * The game registers eight callbacks and announces the objects they may address, each by a
 * 64-bit id and its type name. Until an id is removed the core may call back with it. Texts
 * are NUL-terminated UTF-8 (NULL is no text) and byte runs a pointer and a length; both are
 * valid only during the call. */
#ifndef DEVUVAZIDO_H
#define DEVUVAZIDO_H

#include <stdint.h>

#define DEVUVAZIDO_EXPORT __attribute__((visibility("default")))

typedef void (*VerdexSendMessageCallback)(uint64_t objectId, const char* function, const char* param);
typedef void (*VerdexSendStructCallback)(uint64_t objectId, const char* function, void* param);
typedef void (*VerdexSendResultCallback)(uint64_t objectId, const char* function, int32_t result);
typedef void (*VerdexSendResultStructCallback)(uint64_t objectId, const char* function, const uint8_t* resultBuffer,
                                               int32_t resultLen);
typedef void (*VerdexSendBufferCallback)(uint64_t objectId, const char* function, const uint8_t* buffer, int32_t len);
typedef void (*VerdexSendResultBufferCallback)(uint64_t objectId, const char* function, int32_t result,
                                               const uint8_t* buffer, int32_t len);
typedef void (*VerdexSendResultStructBufferCallback)(uint64_t objectId, const char* function,
                                                     const uint8_t* resultBuffer, int32_t resultSize,
                                                     const uint8_t* buffer, int32_t len);
typedef void (*VerdexSendVoidMethodCallback)(uint64_t objectId, int32_t methodId);

/* Every entry, in the order the game registers the callbacks: X(result, name, (parameters),
 * argument names...). */
#define DEVUVAZIDO_ENTRIES(X)                                                                  \
  X(void, setVerdexSendMessageCallback, (VerdexSendMessageCallback callback), callback)        \
  X(void, setVerdexSendStructCallback, (VerdexSendStructCallback callback), callback)          \
  X(void, setVerdexSendResultCallback, (VerdexSendResultCallback callback), callback)          \
  X(void, setVerdexSendResultStructCallback, (VerdexSendResultStructCallback callback),        \
    callback)                                                                                  \
  X(void, setVerdexSendBufferCallback, (VerdexSendBufferCallback callback), callback)          \
  X(void, setVerdexSendResultBufferCallback, (VerdexSendResultBufferCallback callback),        \
    callback)                                                                                  \
  X(void, setVerdexSendResultStructBufferCallback,                                             \
    (VerdexSendResultStructBufferCallback callback), callback)                                 \
  X(void, setVerdexSendVoidMethodCallback, (VerdexSendVoidMethodCallback callback), callback)  \
  X(void, addPlatformObject, (uint64_t objectId, const char* typeName), objectId, typeName)    \
  X(void, removePlatformObject, (uint64_t objectId), objectId)

#ifdef __cplusplus
namespace devuvazido_abi {
extern "C" {
#endif

#define DEVUVAZIDO_DECLARE_ENTRY(result, name, params, ...) DEVUVAZIDO_EXPORT result name params;
DEVUVAZIDO_ENTRIES(DEVUVAZIDO_DECLARE_ENTRY)
#undef DEVUVAZIDO_DECLARE_ENTRY

/* Entries of the desktop stand-in for the service library beside it (liborin.so), which the
 * game never calls. Each sends one callback to the announced object of the type with the lowest
 * id, on the calling thread and holding no lock; 0 when no such object is announced or no callback of
 * that kind is registered. */
DEVUVAZIDO_EXPORT int32_t DevuvazidoSendBuffer(const char* typeName, const char* function, const uint8_t* buffer,
                                               int32_t len);
DEVUVAZIDO_EXPORT int32_t DevuvazidoSendResultBuffer(const char* typeName, const char* function, int32_t result,
                                                     const uint8_t* buffer, int32_t len);

#ifdef __cplusplus
}  // extern "C"

enum class EntryId : int {
#define DEVUVAZIDO_ENTRY_ID(result, name, params, ...) name,
  DEVUVAZIDO_ENTRIES(DEVUVAZIDO_ENTRY_ID)
#undef DEVUVAZIDO_ENTRY_ID
};

#define DEVUVAZIDO_COUNT_ENTRY(result, name, params, ...) +1
inline constexpr int kEntryCount = 0 DEVUVAZIDO_ENTRIES(DEVUVAZIDO_COUNT_ENTRY);
#undef DEVUVAZIDO_COUNT_ENTRY

}  // namespace devuvazido_abi
#endif

#endif
