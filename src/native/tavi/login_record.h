#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace tavi_standin {

using Json = nlohmann::ordered_json;

// The last successful login, in the form of the SDK's login result. Kept in
// <root>/tavi/login_record.json, readable by the owner only, so that a later run can sign in
// with its tokens.
class LoginRecordStore {
 public:
  static std::filesystem::path File();
  // Nothing when there is no record or the file does not hold one.
  static std::optional<Json> Load();
  static bool Save(const Json& record);
  // True when a record was removed.
  static bool Clear();
};

// A fresh login of the account on a messaging platform (1 or 2): its open id, platform
// descriptor, key and two tokens with their expiry times.
Json NewLoginRecord(int platform, const std::string& account);

// The messages the worker delivers; "TaviMethod" comes first.
std::string LoginAnswer(const Json& record);
std::string LoginFailure(int platform, int flag, const std::string& desc);
std::string ShareAnswer(int platform, int flag, const std::string& desc);

}  // namespace tavi_standin
