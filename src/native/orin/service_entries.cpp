// The library's exported entries. None lets an exception out to its caller, and none logs an
// argument: records and texts may carry tokens.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "native/orin/orin_service.h"
#include "native/orin/service_state.h"

namespace orin_abi {
namespace {

using orin_standin::ServiceState;

// Every entry that reaches ServiceState goes through here. The body's return type also decides the
// fallback after an exception: 0 for the integer entries, nothing for the void ones. A new entry
// needs the same wrapper to keep exceptions from crossing the C boundary.
template <class Body>
auto Guarded(const char* entry, const Body& body) -> decltype(body()) {
  try {
    return body();
  } catch (...) {
    std::fprintf(stderr, "[orin] %s failed inside the stand-in\n", entry);
    return decltype(body())();
  }
}

// Leaves one line on stderr so that a call without effect can still be noticed; the entries using
// it change no state.
void NotSimulated(const char* entry) { std::fprintf(stderr, "[orin] %s is not simulated on the desktop\n", entry); }

// The desktop has no channel of its own.
void WriteChannelId(char* buffer, int32_t size) {
  // A size below 1 has no room even for the terminator, so the buffer is left untouched. The check
  // also keeps the subtraction below from wrapping around.
  if (!buffer || size <= 0) return;
  const char* id = "desktop";
  // One byte is kept for the terminator: size 4 gives "des", and size 8 or more gives the whole
  // "desktop". A short buffer thus gets a cut but terminated text.
  const std::size_t length = std::min(std::strlen(id), static_cast<std::size_t>(size) - 1);
  std::memcpy(buffer, id, length);
  buffer[length] = '\0';
}

}  // namespace

extern "C" ORIN_EXPORT int32_t koriel_orin_initialize(const uint8_t* bytes, int32_t length) {
  // The written return type makes both the normal value and the fallback an int32_t, whatever
  // Initialize itself returns.
  return Guarded("koriel_orin_initialize", [&]() -> int32_t { return ServiceState::Get().Initialize(bytes, length); });
}

extern "C" ORIN_EXPORT void koriel_orin_set_loginret(const uint8_t* bytes, int32_t length, const char* appId) {
  Guarded("koriel_orin_set_loginret", [&] { ServiceState::Get().SetLoginRet(bytes, length, appId); });
}

extern "C" ORIN_EXPORT void koriel_orin_signin(int32_t channel) {
  Guarded("koriel_orin_signin", [&] { ServiceState::Get().SignIn(channel); });
}

extern "C" ORIN_EXPORT void koriel_orin_signout(void) {
  Guarded("koriel_orin_signout", [] { ServiceState::Get().SignOut(); });
}

// An exception raised anywhere in Update ends that update early, and the game sees an ordinary
// return.
extern "C" ORIN_EXPORT void koriel_orin_update(void) {
  Guarded("koriel_orin_update", [] { ServiceState::Get().Update(); });
}

extern "C" ORIN_EXPORT void koriel_orin_quit(void) {
  Guarded("koriel_orin_quit", [] { ServiceState::Get().Quit(); });
}

// Needs no service state, so it answers the same before initialization and after quitting: 1 for
// channels 1 and 2, the values of kChannelTallo and kChannelKesto, and 0 for any other number.
extern "C" ORIN_EXPORT int32_t koriel_orin_extend_IsPlatformInstall(int32_t channel) {
  return channel == 1 || channel == 2;
}

extern "C" ORIN_EXPORT int32_t koriel_orin_extend_GetRecord(uint8_t* buffer, int32_t* size) {
  return Guarded("koriel_orin_extend_GetRecord", [&] { return ServiceState::Get().GetRecord(buffer, size); });
}

// The link is left unnamed because it is neither used nor logged.
extern "C" ORIN_EXPORT void koriel_orin_extend_OpenTalloDeeplink(const char*) {
  NotSimulated("koriel_orin_extend_OpenTalloDeeplink");
}

extern "C" ORIN_EXPORT void koriel_orin_extend_GetChannelId(char* buffer, int32_t size) {
  WriteChannelId(buffer, size);
}

// Gives the same text as koriel_orin_extend_GetChannelId, since both share one writer.
extern "C" ORIN_EXPORT void koriel_orin_extend_GetRegisterChannelId(char* buffer, int32_t size) {
  WriteChannelId(buffer, size);
}

extern "C" ORIN_EXPORT void koriel_orin_extend_OpenUrl(const char*, int32_t) {
  NotSimulated("koriel_orin_extend_OpenUrl");
}

// This entry and the next three differ only in the name they hand to Request, so that name is what
// tells the kinds of request apart.
extern "C" ORIN_EXPORT int64_t koriel_orin_extend_ProcessSensWords(const uint8_t* bytes, uint32_t length) {
  return Guarded("koriel_orin_extend_ProcessSensWords",
                 [&] { return ServiceState::Get().Request("OnProcessSensWordsProc", bytes, length); });
}

extern "C" ORIN_EXPORT int64_t koriel_orin_extend_ReportChapter(const uint8_t* bytes, uint32_t length) {
  return Guarded("koriel_orin_extend_ReportChapter",
                 [&] { return ServiceState::Get().Request("OnReportChapterProc", bytes, length); });
}

extern "C" ORIN_EXPORT int64_t koriel_orin_extend_GeneralReport(const uint8_t* bytes, uint32_t length) {
  return Guarded("koriel_orin_extend_GeneralReport",
                 [&] { return ServiceState::Get().Request("OnGeneralReportProc", bytes, length); });
}

extern "C" ORIN_EXPORT int64_t koriel_orin_extend_GetSafeToken(const uint8_t* bytes, uint32_t length) {
  return Guarded("koriel_orin_extend_GetSafeToken",
                 [&] { return ServiceState::Get().Request("OnGetSafeTokenProc", bytes, length); });
}

extern "C" ORIN_EXPORT int64_t koriel_orin_extend_CheckRealName(void) {
  return Guarded("koriel_orin_extend_CheckRealName", [] { return ServiceState::Get().CheckRealName(); });
}

extern "C" ORIN_EXPORT int64_t koriel_orin_profile_save(const uint8_t* bytes, uint32_t length) {
  return Guarded("koriel_orin_profile_save", [&] { return ServiceState::Get().Save(bytes, length); });
}

extern "C" ORIN_EXPORT int64_t koriel_orin_profile_load(void) {
  return Guarded("koriel_orin_profile_load", [] { return ServiceState::Get().Load(); });
}

// Null is passed on, as it asks for the file to be read again. An exception answers 0, the same
// value as a refused document.
extern "C" ORIN_EXPORT int32_t OrinServiceControl(const char* document) {
  return Guarded("OrinServiceControl", [&]() -> int32_t { return ServiceState::Get().ReplaceControl(document); });
}

}  // namespace orin_abi
