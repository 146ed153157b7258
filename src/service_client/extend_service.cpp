/*
 * Turns the extend service's calls into calls on the native library, and the library's callbacks
 * into events. A request record is encoded and handed over by SendRequest, which returns the
 * library's id; the answer arrives as bytes at the matching handler listed in Handlers(), which
 * decodes it and raises its event. GetRecord and the channel-id queries finish within the call
 * instead, by letting the library write into a local buffer. With a native library missing the
 * entries answer zero, so a request then returns 0, not -1.
 */
#include "service_client/extend_service.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "service_client/decoded_event.h"
#include "service_client/orin_native.h"
#include "service_client/utf8_text.h"

namespace Orin {
namespace {

using RequestEntry = std::int64_t (*)(const std::uint8_t*, std::uint32_t);
using TextEntry = void (*)(char*, std::int32_t);

// The order of the tests matters: bytes is dereferenced only once Encode has reported success. An
// empty encoding is refused like a failed one, and the size limit keeps the cast to uint32 from
// cutting the length short.
std::int64_t SendRequest(const VerdexBufferBase* info, RequestEntry entry) {
  if (!info) return -1;
  std::optional<Bytes> bytes;
  if (!info->Encode(bytes) || bytes->empty() || bytes->size() > std::numeric_limits<std::uint32_t>::max()) return -1;
  return entry(bytes->data(), static_cast<std::uint32_t>(bytes->size()));
}

// A zeroed buffer one byte longer than the size given, so the text always ends.
std::string ReadText(TextEntry entry) {
  std::array<char, ExtendService::kChannelIdSize + 1> buffer{};
  entry(buffer.data(), ExtendService::kChannelIdSize);
  // A text that fills all 128 bytes is taken whole; a shorter one ends at its first zero byte.
  const std::size_t length = strnlen(buffer.data(), ExtendService::kChannelIdSize);
  return DecodeUtf8({reinterpret_cast<const std::uint8_t*>(buffer.data()), length});
}

// Keeps an absent text (null) apart from an empty one (a pointer to a terminator). The pointer is
// borrowed, so it holds only while the text lives unchanged.
const char* OrNull(const Text& text) { return text ? text->c_str() : nullptr; }

}  // namespace

ExtendService& ExtendService::Instance() {
  static ExtendService service;
  return service;
}

bool ExtendService::IsPlatformInstall(ChannelType channelType) {
  return native::koriel_orin_extend_IsPlatformInstall(static_cast<std::int32_t>(channelType)) != 0;
}

OrinResult ExtendService::GetRecord(OrinAccountInfo& accountInfo) {
  Bytes buffer(kRecordBufferSize, 0);
  // Goes in as the room available and is read back as the length written.
  std::int32_t size = kRecordBufferSize;
  OrinResult result;
  result.ErrorCode = static_cast<OrinErrorCode>(native::koriel_orin_extend_GetRecord(buffer.data(), &size));
  // A size of zero or less leaves the caller's record untouched and the library's code as it is.
  // The test also keeps a negative size from turning huge in the cast to size_t.
  if (size >= 1) {
    // Only what the library says it wrote, and never past the buffer.
    const std::size_t written = std::min<std::size_t>(static_cast<std::size_t>(size), buffer.size());
    // A reported size of 5000 arrives here as 4096. A failed decode replaces whatever code the
    // library gave, even Success.
    if (!accountInfo.Decode({buffer.data(), written})) result.ErrorCode = OrinErrorCode::InnerError;
  }
  return result;
}

std::string ExtendService::GetChannelId() { return ReadText(&native::koriel_orin_extend_GetChannelId); }

std::string ExtendService::GetRegisterChannelId() {
  return ReadText(&native::koriel_orin_extend_GetRegisterChannelId);
}

void ExtendService::OpenTalloDeeplink(const Text& link) { native::koriel_orin_extend_OpenTalloDeeplink(OrNull(link)); }

void ExtendService::OpenUrl(const Text& openUrl, OrinWebviewScreenDir screenDir) {
  native::koriel_orin_extend_OpenUrl(OrNull(openUrl), static_cast<std::int32_t>(screenDir));
}

std::int64_t ExtendService::ProcessSensWords(const SensWordsInfo* info) {
  return SendRequest(info, &native::koriel_orin_extend_ProcessSensWords);
}

std::int64_t ExtendService::ReportChapter(const ChapterReportInfo* info) {
  return SendRequest(info, &native::koriel_orin_extend_ReportChapter);
}

std::int64_t ExtendService::GeneralReport(const GeneralReportInfo* info) {
  return SendRequest(info, &native::koriel_orin_extend_GeneralReport);
}

std::int64_t ExtendService::GetSafeToken(const SafeSessionInfo* info) {
  return SendRequest(info, &native::koriel_orin_extend_GetSafeToken);
}

std::int64_t ExtendService::CheckRealName() { return native::koriel_orin_extend_CheckRealName(); }

VerdexHandlerTable ExtendService::Handlers() const {
  // Built on the first call and kept for the run, since the table is the same for every caller.
  static const std::array<VerdexHandler, 5> handlers{
      MakeHandler<&ExtendService::OnReportChapterProc>("OnReportChapterProc"),
      MakeHandler<&ExtendService::OnProcessSensWordsProc>("OnProcessSensWordsProc"),
      MakeHandler<&ExtendService::OnGeneralReportProc>("OnGeneralReportProc"),
      MakeHandler<&ExtendService::OnGetSafeTokenProc>("OnGetSafeTokenProc"),
      MakeHandler<&ExtendService::OnCheckRealNameProc>("OnCheckRealNameProc"),
  };
  return handlers;
}

void ExtendService::OnReportChapterProc(const Bytes& bytes) {
  RaiseDecoded<ChapterReportResponse>("OnReportChapterProc", ReportChapterEvent, bytes);
}

void ExtendService::OnProcessSensWordsProc(const Bytes& bytes) {
  RaiseDecoded<SensWordsResponse>("OnProcessSensWordsProc", ProcessSensWordsEvent, bytes);
}

void ExtendService::OnGeneralReportProc(const Bytes& bytes) {
  RaiseDecoded<GeneralReportResponse>("OnGeneralReportProc", GeneralReportEvent, bytes);
}

void ExtendService::OnGetSafeTokenProc(const Bytes& bytes) {
  RaiseDecoded<SafeTokenResponse>("OnGetSafeTokenProc", GetSafeTokenEvent, bytes);
}

void ExtendService::OnCheckRealNameProc(const Bytes& bytes) {
  RaiseDecoded<RealNameResponse>("OnCheckRealNameProc", CheckRealNameEvent, bytes);
}

}  // namespace Orin
