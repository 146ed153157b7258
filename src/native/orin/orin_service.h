/* The service-client library "orin" (liborin.so): its C entry points.
 *
 * Requests are Verdex records passed as bytes and a length; texts are NUL-terminated UTF-8,
 * NULL for no text. Both are valid only during the call. Results come back only through the
 * callbacks of the platform core (devuvazido.h), addressed to the objects the game announced,
 * and only during koriel_orin_update, on the thread that calls it. */
#ifndef ORIN_SERVICE_H
#define ORIN_SERVICE_H

#include <stdint.h>

#define ORIN_EXPORT __attribute__((visibility("default")))

/* Every entry: X(result, name, (parameters), argument names...). */
#define ORIN_SERVICE_ENTRIES(X)                                                                 \
  X(int32_t, koriel_orin_initialize, (const uint8_t* bytes, int32_t length), bytes, length)     \
  X(void, koriel_orin_set_loginret, (const uint8_t* bytes, int32_t length, const char* appId),  \
    bytes, length, appId)                                                                       \
  X(void, koriel_orin_signin, (int32_t channel), channel)                                       \
  X(void, koriel_orin_signout, (void))                                                          \
  X(void, koriel_orin_update, (void))                                                           \
  X(void, koriel_orin_quit, (void))                                                             \
  X(int32_t, koriel_orin_extend_IsPlatformInstall, (int32_t channel), channel)                  \
  X(int32_t, koriel_orin_extend_GetRecord, (uint8_t * buffer, int32_t * size), buffer, size)    \
  X(void, koriel_orin_extend_OpenTalloDeeplink, (const char* link), link)                       \
  X(void, koriel_orin_extend_GetChannelId, (char* buffer, int32_t size), buffer, size)          \
  X(void, koriel_orin_extend_GetRegisterChannelId, (char* buffer, int32_t size), buffer, size)  \
  X(void, koriel_orin_extend_OpenUrl, (const char* url, int32_t screenDir), url, screenDir)     \
  X(int64_t, koriel_orin_extend_ProcessSensWords, (const uint8_t* bytes, uint32_t length),      \
    bytes, length)                                                                              \
  X(int64_t, koriel_orin_extend_ReportChapter, (const uint8_t* bytes, uint32_t length), bytes,  \
    length)                                                                                     \
  X(int64_t, koriel_orin_extend_GeneralReport, (const uint8_t* bytes, uint32_t length), bytes,  \
    length)                                                                                     \
  X(int64_t, koriel_orin_extend_GetSafeToken, (const uint8_t* bytes, uint32_t length), bytes,   \
    length)                                                                                     \
  X(int64_t, koriel_orin_extend_CheckRealName, (void))                                          \
  X(int64_t, koriel_orin_profile_save, (const uint8_t* bytes, uint32_t length), bytes, length)  \
  X(int64_t, koriel_orin_profile_load, (void))

#ifdef __cplusplus
namespace orin_abi {
extern "C" {
#endif

#define ORIN_DECLARE_ENTRY(result, name, params, ...) ORIN_EXPORT result name params;
ORIN_SERVICE_ENTRIES(ORIN_DECLARE_ENTRY)
#undef ORIN_DECLARE_ENTRY

/* Entry of the desktop stand-in only, for tests and the developer overlay; the game never
 * calls it. Replaces the control document with `document` (a JSON object text); NULL reads
 * control.json from the stand-in root again. 0 when the document is refused; the previous one
 * then stays. */
ORIN_EXPORT int32_t OrinServiceControl(const char* document);

#ifdef __cplusplus
}  // extern "C"

enum class EntryId : int {
#define ORIN_ENTRY_ID(result, name, params, ...) name,
  ORIN_SERVICE_ENTRIES(ORIN_ENTRY_ID)
#undef ORIN_ENTRY_ID
};

#define ORIN_COUNT_ENTRY(result, name, params, ...) +1
inline constexpr int kEntryCount = 0 ORIN_SERVICE_ENTRIES(ORIN_COUNT_ENTRY);
#undef ORIN_COUNT_ENTRY

}  // namespace orin_abi
#endif

#endif
