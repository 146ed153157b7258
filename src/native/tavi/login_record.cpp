/*
 * One JSON object serves as both the stored login and the login message. NewLoginRecord builds it,
 * LoginRecordStore writes it and checks it on the way back, and LoginAnswer puts TaviMethod in
 * front of the same fields. The JSON type keeps insertion order, so the order of the assignments
 * here is the order of the members in the output.
 */
#include "native/tavi/login_record.h"

#include <chrono>
#include <system_error>

#include "native/standin/standin_files.h"
#include "native/standin/standin_root.h"

namespace tavi_standin {
namespace {

constexpr int kTallo = 1;

std::int64_t SecondsFromNow(std::int64_t seconds) {
  using namespace std::chrono;
  // Whole seconds since the system clock's epoch. The wall clock is needed because a later run
  // compares against the stored number, and a steady clock has no meaning across restarts.
  return duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count() + seconds;
}

Json Token(int type, std::int64_t lifetimeSeconds) {
  Json token = Json::object();
  token["type"] = type;
  token["value"] = standin::RandomHex(32, true);
  token["expiration"] = SecondsFromNow(lifetimeSeconds);
  return token;
}

// Checks just the two members named here; a record with missing or expired tokens still passes.
bool LooksLikeRecord(const Json& record) {
  const auto openId = record.find("open_id");
  const auto platform = record.find("platform");
  // On a value that is not an object, find gives end(), so the is_object test may come after the
  // lookups but must precede any use of them.
  return record.is_object() && openId != record.end() && openId->is_string() &&
         standin::IsOpenId(openId->get_ref<const std::string&>()) && platform != record.end() &&
         platform->is_number_integer();
}

Json Message(const char* method) {
  Json message = Json::object();
  message["TaviMethod"] = method;
  return message;
}

}  // namespace

std::filesystem::path LoginRecordStore::File() { return standin::StandinRoot() / "tavi" / "login_record.json"; }

std::optional<Json> LoginRecordStore::Load() {
  const std::optional<std::string> text = standin::ReadFile(File());
  if (!text) return std::nullopt;
  // The false turns exceptions off: malformed text gives a discarded value, which the next line
  // treats like a missing record.
  Json record = Json::parse(*text, nullptr, false);
  if (record.is_discarded() || !LooksLikeRecord(record)) return std::nullopt;
  return record;
}

bool LoginRecordStore::Save(const Json& record) { return standin::ReplaceFile(File(), record.dump(), 0600); }

bool LoginRecordStore::Clear() {
  std::error_code error;
  // False both when there was no file and when removing it failed; the error code is dropped.
  return std::filesystem::remove(File(), error);
}

Json NewLoginRecord(int platform, const std::string& account) {
  const bool tallo = platform == kTallo;
  Json record = Json::object();
  record["flag"] = 0;
  record["desc"] = tallo ? "Tallo login ok" : "Kesto login ok";
  record["platform"] = platform;
  record["open_id"] = standin::OpenIdFor(account, platform);
  record["user_id"] = "";
  record["pf"] = tallo ? "desktop_m_tallo-2002-android-2002" : "desktop_m_kesto-2001-android-2001";
  record["pf_key"] = standin::RandomHex(32, false);
  Json tokens = Json::array();
  if (tallo) {
    tokens.push_back(Token(3, 7200));            // access
    tokens.push_back(Token(5, 30 * 24 * 3600));  // refresh
  } else {
    // 90 * 24 * 3600 is 7,776,000 seconds; the pay token below gets 518,400.
    tokens.push_back(Token(1, 90 * 24 * 3600));  // access
    tokens.push_back(Token(2, 6 * 24 * 3600));   // pay
  }
  record["token"] = std::move(tokens);
  record["morvan_ext"] = "";
  return record;
}

std::string LoginAnswer(const Json& record) {
  Json message = Message("OnLoginNotify");
  for (const auto& [key, value] : record.items()) message[key] = value;
  return message.dump();
}

std::string LoginFailure(int platform, int flag, const std::string& desc) {
  Json message = Message("OnLoginNotify");
  message["flag"] = flag;
  message["desc"] = desc;
  message["platform"] = platform;
  // An empty list, so a reader finds the token member in failures too.
  message["token"] = Json::array();
  return message.dump();
}

std::string ShareAnswer(int platform, int flag, const std::string& desc) {
  Json message = Message("OnShareNotify");
  message["flag"] = flag;
  message["desc"] = desc;
  message["platform"] = platform;
  message["extInfo"] = "";
  return message.dump();
}

}  // namespace tavi_standin
