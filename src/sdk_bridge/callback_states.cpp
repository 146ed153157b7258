/*
 * Loads and saves the simulation's outcome settings as one member of a JSON document that may hold
 * other data. Load and Update share ReadDocument for parsing and kMembers for the mapping between
 * keys and fields. Update reads the document again before it writes, so members outside its own
 * survive.
 */
#include "sdk_bridge/callback_states.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "native/standin/standin_root.h"
#include "platform/json/json.h"
#include "platform/json/writer.h"
#include "platform/log.h"
#include "platform/storage/file_read.h"
#include "sdk_bridge/safe_reader_error.h"

namespace Tavi {
namespace {

using Member = std::pair<const char*, std::string CallbackStates::*>;
// Both directions walk this table, so a new state needs its field and one row here to be loaded
// and saved alike.
constexpr Member kMembers[] = {
    {"loginState", &CallbackStates::loginState},   {"authState", &CallbackStates::authState},
    {"shareState", &CallbackStates::shareState},   {"relationState", &CallbackStates::relationState},
    {"wakeupState", &CallbackStates::wakeupState}, {"groupState", &CallbackStates::groupState},
    {"cardState", &CallbackStates::cardState},     {"locationState", &CallbackStates::locationState},
    {"nearbyState", &CallbackStates::nearbyState},
};

// The whole document, or nothing with the reason.
std::optional<eng::Json> ReadDocument(std::string& error) {
  const std::optional<std::string> text = eng::ReadWholeFile(CallbackStates::FilePath());
  if (!text) {
    error = "no control document at " + CallbackStates::FilePath().string();
    return std::nullopt;
  }
  eng::Json document;
  if (!eng::ParseJson(*text, document, error)) {
    error = SafeReaderError(error);
    return std::nullopt;
  }
  if (!document.is_object()) {
    error = "the control document is not a JSON object";
    return std::nullopt;
  }
  return document;
}

}  // namespace

std::filesystem::path CallbackStates::FilePath() { return standin::ControlDocumentPath(); }

std::optional<CallbackStates> CallbackStates::Load() {
  std::string error;
  std::optional<eng::Json> document = ReadDocument(error);
  if (!document) {
    eng::LogInfo("CallbackStates: " + error);
    return std::nullopt;
  }
  CallbackStates states;
  const auto tavi = document->find("tavi");
  // A document without the member is valid and gives nine empty texts, whereas a member of the
  // wrong type gives no settings at all.
  if (tavi == document->end()) return states;
  if (!tavi->is_object()) {
    eng::LogInfo("CallbackStates: the control document's tavi member is not an object");
    return std::nullopt;
  }
  // One value that is not a text rejects the whole set, so a caller never gets a half-filled one.
  for (const auto& [key, member] : kMembers) {
    const auto value = tavi->find(key);
    if (value == tavi->end()) continue;
    if (!value->is_string()) {
      eng::LogInfo(std::string("CallbackStates: tavi.") + key + " is not a text");
      return std::nullopt;
    }
    states.*member = value->get<std::string>();
  }
  return states;
}

bool CallbackStates::Update() const {
  std::string error;
  std::error_code exists;
  eng::Json document = eng::Json::object();
  // The error_code overload doesn't throw. When the file is absent, the document starts as an
  // empty object; a file that exists but can't be parsed stops the update, since writing would
  // lose its contents.
  if (std::filesystem::exists(FilePath(), exists)) {
    std::optional<eng::Json> current = ReadDocument(error);
    if (!current) {
      eng::LogError("CallbackStates: not replacing an unreadable control document: " + error);
      return false;
    }
    document = std::move(*current);
  }
  // Indexing an absent key inserts null, which is not an object, so this one test covers both a
  // missing member and one of another type.
  if (!document["tavi"].is_object()) document["tavi"] = eng::Json::object();
  for (const auto& [key, member] : kMembers) document["tavi"][key] = this->*member;
  std::error_code folder;
  std::filesystem::create_directories(FilePath().parent_path(), folder);
  // The text goes to a sibling file first and is then renamed over the target, so a failed write
  // leaves the old document as it was. The inner block closes the stream before the rename.
  const std::filesystem::path temporary = FilePath().string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << eng::WriteJson(document, 2) << '\n';
    if (!out.flush()) {
      eng::LogError("CallbackStates: cannot write " + temporary.string());
      return false;
    }
  }
  std::error_code renamed;
  std::filesystem::rename(temporary, FilePath(), renamed);
  if (renamed) {
    eng::LogError("CallbackStates: cannot replace " + FilePath().string() + ": " + renamed.message());
    return false;
  }
  return true;
}

}  // namespace Tavi
