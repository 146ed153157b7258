/*
 * Turns each queued message into one TaviEvent call. FindHandler looks up the message name in a
 * fixed table, and the entry's function reads the JSON and raises the event. Most entries build a
 * result record with FromJson; the others read single members through Members, which checks
 * presence and type and raises nothing if a read fails. An exception from a record reader is not
 * caught here but in MessageCenter::DispatchNext. To support a new message, add a table entry
 * whose text equals its TaviMethod exactly.
 */
#include "sdk_bridge/message_handlers.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/log.h"
#include "sdk_bridge/tavi_event.h"

namespace Tavi {
namespace {

TaviEvent& Hub() { return TaviEvent::Instance(); }

// Reads named members with strict kinds; the first failure is kept and later reads do nothing.
class Members {
 public:
  // Keeps a reference, not a copy, so the message must outlive the reader. The handlers meet this
  // by using a temporary Members within a single condition.
  explicit Members(const eng::Json& message) : message_(message) {}

  Members& Int(const char* key, int& out) {
    // The value is read as 64 bits and narrowed only after IsInt32 has accepted it, so the cast
    // cannot lose digits. On a failed read, out keeps the value the caller gave it.
    if (const eng::Json* v = Find(key, "a 32-bit integer", IsInt32)) out = static_cast<int>(v->get<std::int64_t>());
    return *this;
  }
  Members& Long(const char* key, std::int64_t& out) {
    if (const eng::Json* v = Find(key, "a 64-bit integer", IsInt64)) out = v->get<std::int64_t>();
    return *this;
  }
  Members& Floating(const char* key, float& out) {
    // Only a number stored as fractional passes: 0.5 is accepted, while an integer 1 is refused as
    // "not a fractional number". The double is then narrowed to float, which may round it.
    if (const eng::Json* v = Find(key, "a fractional number", IsFloating)) out = static_cast<float>(v->get<double>());
    return *this;
  }
  Members& String(const char* key, Text& out) {
    // An empty string is a valid text and passes. A JSON null is present but not a string, so it
    // fails the read.
    if (const eng::Json* v = Find(key, "a text", IsText)) out = v->get<std::string>();
    return *this;
  }

  // True when every member was read; otherwise logs the failure as one error line.
  bool Ok(const char* method) const {
    // Ends the chain. Because only the first failure is kept, a message with several bad members
    // gives one error line, prefixed with the handler's name.
    if (!failure_.empty()) eng::LogError(std::string(method) + ": " + failure_);
    return failure_.empty();
  }

 private:
  // An unsigned value is compared with the signed maximum before anyone reads it as signed.
  // 9223372036854775807 passes, while 9223372036854775808 is refused instead of wrapping to a
  // negative number.
  static bool IsInt64(const eng::Json& v) {
    return v.is_number_integer() &&
           (!v.is_number_unsigned() ||
            v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
  }
  // IsInt64 must come first, since it makes the signed reads after it valid. 2147483647 passes and
  // 2147483648 does not.
  static bool IsInt32(const eng::Json& v) {
    return IsInt64(v) && v.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
           v.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
  }
  static bool IsFloating(const eng::Json& v) { return v.is_number_float(); }
  static bool IsText(const eng::Json& v) { return v.is_string(); }

  // The single gate for all typed reads: it returns the member only if nothing failed before, the
  // key exists and the type test accepts the value. If "flag" is missing, the following read of
  // "desc" returns at once and the failure still names "flag".
  const eng::Json* Find(const char* key, const char* wanted, bool (*fits)(const eng::Json&)) {
    if (!failure_.empty()) return nullptr;
    const auto it = message_.find(key);
    if (it == message_.end()) {
      failure_ = std::string("the member \"") + key + "\" is missing";
      return nullptr;
    }
    if (!fits(*it)) {
      failure_ = std::string("the member \"") + key + "\" is not " + wanted;
      return nullptr;
    }
    // Points into the message itself, so nothing is copied until the caller extracts the value.
    return &*it;
  }

  const eng::Json& message_;
  // Empty means that everything has succeeded so far; it is both the error text and the stop
  // signal for later reads.
  std::string failure_;
};

void OnFeedbackNotify(const eng::Json& m) {
  int flag = 0;
  Text desc;
  // The whole chain runs before the event is raised, so listeners never get a half-read set of
  // values. The zero and the empty desc above are mere starting values and do not stand in for
  // missing members.
  if (Members(m).Int("flag", flag).String("desc", desc).Ok("OnFeedbackNotify")) Hub().HandleFeedbackNotify(flag, desc);
}

void OnCheckNeedUpdateInfo(const eng::Json& m) {
  std::int64_t newApkSize = 0, patchSize = 0;
  Text newFeature, updateDownloadUrl;
  int status = 0, updateMethod = 0;
  // All six members are required; one missing text is enough to suppress the event. Sizes are read
  // as 64-bit, while status and method must fit 32 bits.
  if (Members(m)
          .Long("newApkSize", newApkSize)
          .String("newFeature", newFeature)
          .Long("patchSize", patchSize)
          .Int("status", status)
          .String("updateDownloadUrl", updateDownloadUrl)
          .Int("updateMethod", updateMethod)
          .Ok("OnCheckNeedUpdateInfo"))
    Hub().HandleCheckNeedUpdateInfo(newApkSize, newFeature, patchSize, status, updateDownloadUrl, updateMethod);
}

void OnDownloadAppProgressChanged(const eng::Json& m) {
  std::int64_t received = 0, total = 0;
  // The two counts are passed on as received: nothing here checks that received stays within total
  // or that total is not zero, so a listener that computes a ratio must do so.
  if (Members(m).Long("receiveDataLen", received).Long("totalDataLen", total).Ok("OnDownloadAppProgressChanged"))
    Hub().HandleDownloadAppProgressChanged(received, total);
}

void OnDownloadAppStateChanged(const eng::Json& m) {
  int state = 0, errorCode = 0;
  Text errorMsg;
  if (Members(m).Int("state", state).Int("errorCode", errorCode).String("errorMsg", errorMsg).Ok(
          "OnDownloadAppStateChanged"))
    Hub().HandleDownloadAppStateChanged(state, errorCode, errorMsg);
}

void OnDownloadDaxProgressChanged(const eng::Json& m) {
  Text url;
  std::int64_t received = 0, total = 0;
  // Unlike the app download, this message must also carry the url, which is passed on first.
  if (Members(m)
          .String("url", url)
          .Long("receiveDataLen", received)
          .Long("totalDataLen", total)
          .Ok("OnDownloadDaxProgressChanged"))
    Hub().HandleDownloadDaxProgressChanged(url, received, total);
}

void OnDownloadDaxStateChanged(const eng::Json& m) {
  Text url, errorMsg;
  int state = 0, errorCode = 0;
  // Both codes and the error text are required for every state, so a message that leaves errorMsg
  // out raises no event, even if its errorCode is 0.
  if (Members(m)
          .String("url", url)
          .Int("state", state)
          .Int("errorCode", errorCode)
          .String("errorMsg", errorMsg)
          .Ok("OnDownloadDaxStateChanged"))
    Hub().HandleDownloadDaxStateChanged(url, state, errorCode, errorMsg);
}

void OnJsCallback(const eng::Json& m) {
  Text params;
  // params is handed on as plain text; if it holds JSON, parsing it is left to the listener.
  if (Members(m).String("params", params).Ok("OnJsCallback")) Hub().HandleJsCallbackEvent(params);
}

void OnWebProgressChanged(const eng::Json& m) {
  Text url;
  float progress = 0;
  // A progress written as a whole number, such as 1 in place of 1.0, fails the strict type test
  // and raises no event.
  if (Members(m).String("url", url).Floating("progress", progress).Ok("OnWebProgressChanged"))
    Hub().HandleWebProgressChanged(url, progress);
}

void OnCreateGroupV2Notify(const eng::Json& m) {
  const GroupRet ret = GroupRet::FromJson(m);
  eng::LogInfo("groupret is :" + ret.ToString());
  Hub().HandleCreateGroupV2Notify(ret);
}

// Every queued kind, by the value of its "TaviMethod". The two crash-report queries are
// answered by the callback itself and never queued.
constexpr std::array kHandlers{
    MessageHandler{"OnLoginNotify", [](const eng::Json& m) { Hub().HandleLoginNotify(LoginRet::FromJson(m)); }},
    MessageHandler{"OnWakeupNotify", [](const eng::Json& m) { Hub().HandleWakeupNofify(WakeupRet::FromJson(m)); }},
    MessageHandler{"OnShareNotify", [](const eng::Json& m) { Hub().HandleShareNofify(ShareRet::FromJson(m)); }},
    MessageHandler{"OnRelationNotify",
                   [](const eng::Json& m) { Hub().HandleRelationNofify(RelationRet::FromJson(m)); }},
    MessageHandler{"OnLocationNotify",
                   [](const eng::Json& m) { Hub().HandleLocationNotify(RelationRet::FromJson(m)); }},
    MessageHandler{"OnLocationGotNotify",
                   [](const eng::Json& m) { Hub().HandleLocationGotNotify(LocationRet::FromJson(m)); }},
    MessageHandler{"OnFeedbackNotify", OnFeedbackNotify},
    MessageHandler{"OnADNotify", [](const eng::Json& m) { Hub().HandleShowADNotify(ADRet::FromJson(m)); }},
    MessageHandler{"OnQueryGroupInfoNotify",
                   [](const eng::Json& m) { Hub().HandleQueryGroupInfoNotify(GroupRet::FromJson(m)); }},
    MessageHandler{"OnCreateYxGroupNotify",
                   [](const eng::Json& m) { Hub().HandleCreateYxGroupNotify(GroupRet::FromJson(m)); }},
    MessageHandler{"OnJoinYxGroupNotify",
                   [](const eng::Json& m) { Hub().HandleJoinYxGroupNotify(GroupRet::FromJson(m)); }},
    MessageHandler{"OnRealNameAuthNotify",
                   [](const eng::Json& m) { Hub().HandleRealNameAuthNotify(RealNameAuthRet::FromJson(m)); }},
    MessageHandler{"OnJoinKestoGroupNotify",
                   [](const eng::Json& m) { Hub().HandleJoinKestoGroupNotify(GroupRet::FromJson(m)); }},
    MessageHandler{"OnWebviewNotify", [](const eng::Json& m) { Hub().HandleWebviewNotify(WebviewRet::FromJson(m)); }},
    MessageHandler{"OnQueryYxGroupStatusNotify",
                   [](const eng::Json& m) { Hub().HandleQueryYxGroupStatusNotify(GroupRet::FromJson(m)); }},
    MessageHandler{"OnAddYxCardNotify", [](const eng::Json& m) { Hub().HandleAddYxCardNotify(CardRet::FromJson(m)); }},
    MessageHandler{"OnADBackPressedNotify",
                   [](const eng::Json& m) { Hub().HandleADBackPressedNotify(ADRet::FromJson(m)); }},
    MessageHandler{"OnBindGroupNotify", [](const eng::Json& m) { Hub().HandleBindGroupNotify(GroupRet::FromJson(m)); }},
    MessageHandler{"OnUnbindGroupNotify",
                   [](const eng::Json& m) { Hub().HandleUnbindGroupNotify(GroupRet::FromJson(m)); }},
    MessageHandler{"OnQueryGroupKeyNotify",
                   [](const eng::Json& m) { Hub().HandleQueryGroupKeyNotify(GroupRet::FromJson(m)); }},
    MessageHandler{"OnCreateGroupV2Notify", OnCreateGroupV2Notify},
    MessageHandler{"OnJoinGroupV2Notify",
                   [](const eng::Json& m) { Hub().HandleJoinGroupV2Notify(GroupRet::FromJson(m)); }},
    MessageHandler{"OnQueryGroupInfoV2Notify",
                   [](const eng::Json& m) { Hub().HandleQueryGroupInfoV2Notify(GroupRet::FromJson(m)); }},
    MessageHandler{"OnUnbindGroupV2Notify",
                   [](const eng::Json& m) { Hub().HandleUnbindGroupV2Notify(GroupRet::FromJson(m)); }},
    MessageHandler{"OnGetGroupCodeV2Notify",
                   [](const eng::Json& m) { Hub().HandleGetGroupCodeV2Notify(GroupRet::FromJson(m)); }},
    MessageHandler{"OnQueryBindGuildV2Notify",
                   [](const eng::Json& m) { Hub().HandleQueryBindGuildV2Notify(GroupRet::FromJson(m)); }},
    MessageHandler{"OnBindExistGroupV2Notify",
                   [](const eng::Json& m) { Hub().HandleBindExistGroupV2Notify(GroupRet::FromJson(m)); }},
    MessageHandler{"OnGetGroupListV2Notify",
                   [](const eng::Json& m) { Hub().HandleGetGroupListV2Notify(GroupRet::FromJson(m)); }},
    MessageHandler{"OnRemindGuildLeaderV2Notify",
                   [](const eng::Json& m) { Hub().HandleRemindGuildLeaderV2Notify(GroupRet::FromJson(m)); }},
    MessageHandler{"OnCheckNeedUpdateInfo", OnCheckNeedUpdateInfo},
    MessageHandler{"OnDownloadAppProgressChanged", OnDownloadAppProgressChanged},
    MessageHandler{"OnDownloadAppStateChanged", OnDownloadAppStateChanged},
    MessageHandler{"OnDownloadDaxProgressChanged", OnDownloadDaxProgressChanged},
    MessageHandler{"OnDownloadDaxStateChanged", OnDownloadDaxStateChanged},
    MessageHandler{"OnJsCallback", OnJsCallback},
    MessageHandler{"OnWebProgressChanged", OnWebProgressChanged},
    MessageHandler{"OnWebClose", [](const eng::Json&) { Hub().HandleWebClose(); }},
    MessageHandler{"OnLocationGotCountryFromIPNotify",
                   [](const eng::Json& m) { Hub().HandleLocationGotCountryFromIP(CountryFromIPRet::FromJson(m)); }},
};

}  // namespace

const MessageHandler* FindHandler(std::string_view method) {
  // Compares the whole name with case, so "onLoginNotify" finds nothing. The scan is linear over a
  // small table, and the returned pointer stays valid because the table is a namespace-level
  // constant.
  for (const MessageHandler& handler : kHandlers)
    if (method == handler.method) return &handler;
  return nullptr;
}

}  // namespace Tavi
