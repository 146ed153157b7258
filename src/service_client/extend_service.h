#pragma once
#include <cstdint>
#include <string>

#include "service_client/orin_event.h"
#include "service_client/orin_records.h"
#include "service_client/verdex_object.h"

namespace Orin {

// The extend service: installed checks, the account record, channel ids, deeplinks and web
// pages, four requests with their answers, and the real-name check.
class IExtendService {
 public:
  virtual ~IExtendService() = default;

  Event<const ChapterReportResponse&> ReportChapterEvent{"ReportChapterEvent"};
  Event<const SensWordsResponse&> ProcessSensWordsEvent{"ProcessSensWordsEvent"};
  Event<const GeneralReportResponse&> GeneralReportEvent{"GeneralReportEvent"};
  Event<const SafeTokenResponse&> GetSafeTokenEvent{"GetSafeTokenEvent"};
  // Also raised when the service checks on its own.
  Event<const RealNameResponse&> CheckRealNameEvent{"CheckRealNameEvent"};

  virtual bool IsPlatformInstall(ChannelType channelType) = 0;
  // Fills the caller's record with the signed-in account; the result carries the library's
  // code, InnerError when the record does not decode.
  virtual OrinResult GetRecord(OrinAccountInfo& accountInfo) = 0;
  virtual std::string GetChannelId() = 0;
  virtual std::string GetRegisterChannelId() = 0;
  virtual void OpenTalloDeeplink(const Text& link) = 0;
  virtual void OpenUrl(const Text& openUrl, OrinWebviewScreenDir screenDir) = 0;
  // Each: the request id, or -1 (calling nothing) for a null record or one that does not encode.
  virtual std::int64_t ProcessSensWords(const SensWordsInfo* info) = 0;
  virtual std::int64_t ReportChapter(const ChapterReportInfo* info) = 0;
  virtual std::int64_t GeneralReport(const GeneralReportInfo* info) = 0;
  virtual std::int64_t GetSafeToken(const SafeSessionInfo* info) = 0;
  virtual std::int64_t CheckRealName() = 0;
};

// Registered with the bridge ("Orin.ExtendService") and never ticked.
class ExtendService final : public VerdexObject, public IExtendService {
 public:
  static ExtendService& Instance();

  // What GetRecord and the channel-id queries hand the library to write into.
  static constexpr std::int32_t kRecordBufferSize = 4096;
  static constexpr std::int32_t kChannelIdSize = 128;

  bool IsPlatformInstall(ChannelType channelType) override;
  OrinResult GetRecord(OrinAccountInfo& accountInfo) override;
  std::string GetChannelId() override;
  std::string GetRegisterChannelId() override;
  void OpenTalloDeeplink(const Text& link) override;
  void OpenUrl(const Text& openUrl, OrinWebviewScreenDir screenDir) override;
  std::int64_t ProcessSensWords(const SensWordsInfo* info) override;
  std::int64_t ReportChapter(const ChapterReportInfo* info) override;
  std::int64_t GeneralReport(const GeneralReportInfo* info) override;
  std::int64_t GetSafeToken(const SafeSessionInfo* info) override;
  std::int64_t CheckRealName() override;
  VerdexHandlerTable Handlers() const override;

 private:
  ExtendService() : VerdexObject("Orin.ExtendService", true, false) {}
  void OnReportChapterProc(const Bytes& bytes);
  void OnProcessSensWordsProc(const Bytes& bytes);
  void OnGeneralReportProc(const Bytes& bytes);
  void OnGetSafeTokenProc(const Bytes& bytes);
  void OnCheckRealNameProc(const Bytes& bytes);
};

}  // namespace Orin
