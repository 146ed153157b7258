// Feeds arbitrary bytes to the SDK callback as one adapter message, pumps what it queued through
// the handlers and the event hub, and reads the same bytes with every result record's parser.
// Nothing may throw; the callback answers at once and queues at most one message; the pump
// leaves the queue empty; a record that does not fit is a fresh one; text forms never show a
// key or token; refusals are single log lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "sdk_bridge/message_center.h"
#include "sdk_bridge/message_queue.h"
#include "sdk_bridge/tavi_event.h"
#include "sdk_bridge/tavi_group_records.h"
#include "sdk_bridge/tavi_notice_records.h"
#include "sdk_bridge/tavi_records.h"
#include "support/fuzz_check.h"

namespace {

std::vector<std::string>& Refusals() {
  static std::vector<std::string> lines;
  return lines;
}

template <class Record>
void CheckRecord(std::string_view text) {
  const Record record = Record::ParseJson(text);
  static_cast<void>(record.ToString());
}

// A secret's content never shows: the text form stays the same when every non-empty key or
// token is swapped for another.
Tavi::Text Swapped(const Tavi::Text& secret) { return secret && !secret->empty() ? Tavi::Text("swapped") : secret; }

void CheckLogin(std::string_view text) {
  const Tavi::LoginRet login = Tavi::LoginRet::ParseJson(text);
  Tavi::LoginRet other = login;
  other.pf_key = Swapped(login.pf_key);
  if (other.token)
    for (Tavi::TokenRet& token : *other.token) token.value = Swapped(token.value);
  fuzz::Require(other.ToString() == login.ToString());
}

void CheckWakeup(std::string_view text) {
  const Tavi::WakeupRet wakeup = Tavi::WakeupRet::ParseJson(text);
  Tavi::WakeupRet other = wakeup;
  if (other.extInfo)
    for (Tavi::KVPair& pair : *other.extInfo)
      if (pair.key && (*pair.key == "atoken" || *pair.key == "ptoken")) pair.value = Swapped(pair.value);
  fuzz::Require(other.ToString() == wakeup.ToString());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::SetLogEcho(false);
  eng::AddLogListener([](eng::LogLevel level, std::string_view line) {
    if (level == eng::LogLevel::Warning || level == eng::LogLevel::Error) Refusals().emplace_back(line);
  });
  // A subscriber reads every record it is handed, as the game's handlers do.
  Tavi::TaviEvent& hub = Tavi::TaviEvent::Instance();
  static int owner = 0;
  hub.LoginEvent.Add(&owner, [](const Tavi::LoginRet& r) { static_cast<void>(r.ToString()); });
  hub.WakeupEvent.Add(&owner, [](const Tavi::WakeupRet& r) { static_cast<void>(r.ToString()); });
  hub.ShareEvent.Add(&owner, [](const Tavi::ShareRet& r) { static_cast<void>(r.ToString()); });
  hub.QueryGroupEvent.Add(&owner, [](const Tavi::GroupRet& r) { static_cast<void>(r.ToString()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Refusals().clear();

  Tavi::MessageQueue& queue = Tavi::MessageQueue::Shared();
  const std::size_t before = queue.Size();
  const Tavi::Text answer = Tavi::MessageCenter::Consume(text);
  fuzz::Require(answer.has_value());  // nothing subscribes to the crash queries here
  fuzz::Require(answer->empty());
  fuzz::Require(queue.Size() <= before + 1);
  while (Tavi::MessageCenter::DispatchNext()) {
  }
  fuzz::Require(queue.Size() == 0);
  for (const std::string& line : Refusals()) fuzz::Require(fuzz::IsOneLogLine(line));

  CheckLogin(text);
  CheckWakeup(text);
  CheckRecord<Tavi::ShareRet>(text);
  CheckRecord<Tavi::CardRet>(text);
  CheckRecord<Tavi::ADRet>(text);
  CheckRecord<Tavi::RelationRet>(text);
  CheckRecord<Tavi::LocationRet>(text);
  CheckRecord<Tavi::CountryFromIPRet>(text);
  CheckRecord<Tavi::RealNameAuthRet>(text);
  CheckRecord<Tavi::GroupRet>(text);
  CheckRecord<Tavi::WebviewRet>(text);
  for (const Tavi::NoticeInfo& notice : Tavi::NoticeInfoList::ParseJson(text)) static_cast<void>(notice.ToString());
  return 0;
}
