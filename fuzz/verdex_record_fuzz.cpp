// Feeds arbitrary bytes to every record's decoder and to every handler the native library can
// reach through the bridge. Nothing may crash or read outside the bytes; a record that decodes
// encodes again and reads back the same; its size stays linear in the input (a count can never
// make room for more elements than bytes remain); refusals are single log lines.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/log.h"
#include "service_client/extend_service.h"
#include "service_client/orin_client.h"
#include "service_client/orin_records.h"
#include "service_client/profile_service.h"
#include "service_client/verdex_object_manager.h"
#include "support/fuzz_check.h"

namespace {

// Filled by the log listener and cleared at the start of each input, so the lines checked at the
// end belong to that input alone.
std::vector<std::string>& Refusals() {
  static std::vector<std::string> lines;
  return lines;
}

// Overload resolution prefers this plain function to the template below, so
// CheckRecord<Orin::Result> compares field by field here. The other records go through their own
// operator==. A field added to Orin::Result has to be added here as well, or a change in it passes
// unnoticed.
bool Same(const Orin::Result& a, const Orin::Result& b) {
  return a.ErrorCode == b.ErrorCode && a.Reason == b.Reason && a.Extend == b.Extend && a.Extend2 == b.Extend2;
}
template <class Record>
bool Same(const Record& a, const Record& b) {
  return a == b;
}

// Bytes that do not decode are a normal outcome and end the check. Once a record has decoded, a
// failure in any later step traps.
template <class Record>
void CheckRecord(std::span<const std::uint8_t> bytes) {
  Record record;
  if (!record.Decode(bytes)) return;
  std::optional<Orin::Bytes> encoded;
  fuzz::Require(record.Encode(encoded));
  // The allowance is 64 bytes per input byte plus a fixed part: an empty input may encode to 320
  // bytes, one of 10 bytes to 64 * 11 + 256 = 960.
  fuzz::Require(encoded->size() <= 64 * (bytes.size() + 1) + 256);
  // A fresh record, so nothing left over from the first decode can make the comparison succeed.
  Record again;
  fuzz::Require(again.Decode(*encoded));
  fuzz::Require(Same(again, record));
}

void CheckHandlers(const std::uint8_t* data, std::size_t size) {
  // The bridge takes a signed 32-bit length. The cap of 1 << 20 (1048576) keeps the cast in range;
  // of a longer input the handlers are told of the first 1048576 bytes, while CheckRecord still
  // gets all of it.
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(size, 1 << 20));
  // Calls are addressed by object id and handler name, so each id has to go with the handlers of
  // its own service.
  const std::uint64_t client = Orin::OrinClient::Instance().ObjectId;
  const std::uint64_t profile = Orin::ProfileService::Instance().ObjectId;
  const std::uint64_t extend = Orin::ExtendService::Instance().ObjectId;
  using M = Orin::VerdexObjectManager;
  for (const char* handler : {"OnSignInProc", "OnSignOutProc", "OnWakeupProc"}) M::onSendBuffer(client, handler, data, length);
  // The first input byte doubles as the state number, giving 0 to 255. An empty input uses 0,
  // since data[0] may not be read then.
  M::onSendResultBuffer(client, "OnStateChangeProc", size ? data[0] : 0, data, length);
  for (const char* handler : {"OnFlushRemoteDataProc", "OnLoadRemoteDataProc"}) M::onSendBuffer(profile, handler, data, length);
  for (const char* handler : {"OnReportChapterProc", "OnProcessSensWordsProc", "OnGeneralReportProc",
                              "OnGetSafeTokenProc", "OnCheckRealNameProc"})
    M::onSendBuffer(extend, handler, data, length);
  // Handler names already used above also go in through the struct entry points; the last call
  // passes the same bytes as both struct and buffer.
  M::onSendResultStruct(client, "OnSignInProc", data, length);
  M::onSendResultStructBuffer(client, "OnStateChangeProc", data, length, data, length);
}

}  // namespace

// libFuzzer calls this once before the first input, so the listener and the subscriptions below
// stay in place for the whole run and must not be added again per input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::SetLogEcho(false);
  eng::AddLogListener([](eng::LogLevel level, std::string_view line) {
    // Info lines are ordinary progress and are left out; what remains counts as a refusal.
    if (level != eng::LogLevel::Info) Refusals().emplace_back(line);
  });
  // Subscribers read every record they are handed, as the game's handlers do.
  static int owner = 0;
  // The address of owner identifies these subscriptions. It is static because they outlive this
  // function.
  Orin::OrinClient& client = Orin::OrinClient::Instance();
  client.SignInEvent.Add(&owner, [](const Orin::OrinResult& r) { static_cast<void>(r.ToString()); });
  client.SignOutEvent.Add(&owner, [](const Orin::OrinResult& r) { static_cast<void>(r.ToString()); });
  client.StateChangeEvent.Add(&owner, [](Orin::SigningState, const Orin::OrinResult& r) { static_cast<void>(r.ToString()); });
  client.WakeupEvent.Add(&owner, [](const Orin::WakeupRet&) {});
  Orin::IProfileService& profile = client.GetProfileService();
  // A response may reach its subscribers only with its result filled in; an event raised without
  // one traps.
  profile.FlushRemoteDataEvent.Add(&owner, [](const Orin::FlushDataResponseInfo& r) { fuzz::Require(r.Result.has_value()); });
  profile.LoadRemoteDataEvent.Add(&owner, [](const Orin::LoadDataResponseInfo& r) {
    fuzz::Require(r.Result.has_value() && r.Data.has_value());
  });
  Orin::IExtendService& extend = client.GetExtendService();
  extend.ReportChapterEvent.Add(&owner, [](const Orin::ChapterReportResponse&) {});
  extend.ProcessSensWordsEvent.Add(&owner, [](const Orin::SensWordsResponse&) {});
  extend.GeneralReportEvent.Add(&owner, [](const Orin::GeneralReportResponse&) {});
  extend.GetSafeTokenEvent.Add(&owner, [](const Orin::SafeTokenResponse&) {});
  extend.CheckRealNameEvent.Add(&owner, [](const Orin::RealNameResponse& r) { static_cast<void>(r.Result.ToString()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  Refusals().clear();
  CheckRecord<Orin::OrinResult>(bytes);
  CheckRecord<Orin::Result>(bytes);
  CheckRecord<Orin::OrinInitInfo>(bytes);
  CheckRecord<Orin::OrinLoginTokenRet>(bytes);
  CheckRecord<Orin::OrinLoginRet>(bytes);
  CheckRecord<Orin::OrinAccountInfo>(bytes);
  CheckRecord<Orin::WakeupRet>(bytes);
  CheckRecord<Orin::RealNameResponse>(bytes);
  CheckRecord<Orin::FlushDataResponseInfo>(bytes);
  CheckRecord<Orin::LoadDataResponseInfo>(bytes);
  CheckRecord<Orin::ChapterReportInfo>(bytes);
  CheckRecord<Orin::ChapterReportResponse>(bytes);
  CheckRecord<Orin::GeneralReportInfo>(bytes);
  CheckRecord<Orin::GeneralReportResponse>(bytes);
  CheckRecord<Orin::SensWordsInfo>(bytes);
  CheckRecord<Orin::SensWordsResponse>(bytes);
  CheckRecord<Orin::SafeSessionInfo>(bytes);
  CheckRecord<Orin::SafeTokenResponse>(bytes);
  CheckRecord<Orin::Action>(bytes);
  // Runs before the log check below, so that refusals from the handlers are checked along with
  // those from the decoders.
  CheckHandlers(data, size);
  for (const std::string& line : Refusals()) fuzz::Require(fuzz::IsOneLogLine(line));
  return 0;
}
