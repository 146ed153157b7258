/*
 * Turns the "tavi" member of a control document into a checked TaviControl. ReadTaviControl starts
 * from the struct's defaults, so a missing "tavi" member is a valid document that sets just the
 * account. Otherwise it copies the plain members, has ReadInstalled parse the platform map, and
 * has CheckState test both states against FlagCode's names.
 */
#include "native/tavi/tavi_control.h"

#include <charconv>

#include "native/tavi/tavi_flags.h"

namespace tavi_standin {
namespace {

bool ReadInstalled(const nlohmann::json& tavi, std::map<int, bool>& out, std::string& error) {
  const auto it = tavi.find("installed");
  if (it == tavi.end()) return true;
  if (!it->is_object()) {
    error = "tavi.installed must be an object of platform numbers";
    return false;
  }
  std::map<int, bool> installed;
  // Keys must be whole decimal integers: "2" passes, "2a" and an empty key fail.
  for (const auto& [key, value] : it->items()) {
    int platform = 0;
    const auto [end, failure] = std::from_chars(key.data(), key.data() + key.size(), platform);
    if (failure != std::errc() || end != key.data() + key.size() || !value.is_boolean()) {
      error = "tavi.installed needs platform numbers mapped to true or false";
      return false;
    }
    installed[platform] = value.get<bool>();
  }
  // Replaces the default map instead of merging into it: {"1": true} leaves platform 2 absent,
  // hence missing.
  out = std::move(installed);
  return true;
}

bool CheckState(const std::string& state, const char* key, std::string& error) {
  // Tests whether a code exists, not its value, so success, code 0, passes.
  if (FlagCode(state)) return true;
  error = std::string("tavi.") + key + " names no result flag";
  return false;
}

}  // namespace

std::optional<int> FlagCode(std::string_view name) {
  if (name.empty()) return 0;
#define TAVI_FLAG_CASE(flag, code) \
  if (name == #flag) return code;
  TAVI_FLAGS(TAVI_FLAG_CASE)
#undef TAVI_FLAG_CASE
  return std::nullopt;
}

std::optional<TaviControl> ReadTaviControl(const standin::ControlDocument& document, std::string& error) {
  TaviControl control;
  control.account = document.Account();
  const nlohmann::json* tavi = document.Member("tavi");
  if (!tavi) return control;
  if (!tavi->is_object()) {
    error = "tavi must be an object";
    return std::nullopt;
  }
  // The chain stops at the first failure, so `error` describes that one.
  const bool read = standin::ReadMember(*tavi, "tavi", "loginState", control.loginState, error) &&
                    standin::ReadMember(*tavi, "tavi", "shareState", control.shareState, error) &&
                    standin::ReadMember(*tavi, "tavi", "latencyMs", control.latencyMs, error) &&
                    standin::ReadMember(*tavi, "tavi", "loginTimeout", control.loginTimeout, error) &&
                    ReadInstalled(*tavi, control.installed, error) &&
                    CheckState(control.loginState, "loginState", error) &&
                    CheckState(control.shareState, "shareState", error);
  if (!read) return std::nullopt;
  if (control.latencyMs < 0) {
    error = "tavi.latencyMs must not be negative";
    return std::nullopt;
  }
  return control;
}

}  // namespace tavi_standin
