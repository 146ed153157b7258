/*
 * Turns the control document into an OrinControl, starting from the defaults and overwriting what
 * the document gives. The helpers here treat an absent member as success and leave its target
 * alone; at the first bad member they put one line in the error text and return false. Values are
 * written as they are read, so a failure can leave the control half filled, and ReadOrinControl
 * then returns nothing rather than that object.
 */
#include "native/orin/orin_control.h"

#include "native/standin/standin_files.h"

namespace orin_standin {
namespace {

// Reads a text member and maps it to an enum value through the given name table. The match is
// exact, so "ok" is found but "OK" is refused.
template <class Choice>
bool ReadChoice(const nlohmann::json& orin, const char* key, std::initializer_list<std::pair<const char*, Choice>> names,
                Choice& out, std::string& error) {
  std::string text;
  if (!standin::ReadMember(orin, "orin", key, text, error)) return false;
  // An absent key must end here with the default kept; going on would compare a text that was
  // never given and refuse the document.
  if (orin.find(key) == orin.end()) return true;
  for (const auto& [name, choice] : names) {
    if (text == name) {
      out = choice;
      return true;
    }
  }
  // The message names the member, as in "orin.flush names no known state", but not the text that
  // was found.
  error = std::string("orin.") + key + " names no known state";
  return false;
}

// {"afterUpdates": n, ...}: the section's members into the given fields.
bool ReadSection(const nlohmann::json& orin, const char* key, std::initializer_list<std::pair<const char*, int*>> fields,
                 std::string& error) {
  const auto it = orin.find(key);
  if (it == orin.end()) return true;
  if (!it->is_object()) {
    error = std::string("orin.") + key + " must be an object";
    return false;
  }
  const std::string section = std::string("orin.") + key;
  // The fields point straight into the caller's control, so those before a bad member have already
  // changed when this returns false.
  for (const auto& [name, field] : fields)
    if (!standin::ReadMember(*it, section, name, *field, error)) return false;
  return true;
}

bool ReadSeeds(const standin::ControlDocument& document, std::map<std::string, std::string>& out, std::string& error) {
  const nlohmann::json* seeds = document.Member("cloudSeed");
  if (!seeds) return true;
  if (!seeds->is_object()) {
    error = "cloudSeed must be an object of open ids";
    return false;
  }
  for (const auto& [openId, progress] : seeds->items()) {
    // One bad entry refuses the whole document, even if the seeds before it were already stored in
    // the map.
    if (!standin::IsOpenId(openId) || !progress.is_string()) {
      error = "cloudSeed needs open ids (32 of 0-9A-F) mapped to texts";
      return false;
    }
    out[openId] = progress.get<std::string>();
  }
  return true;
}

}  // namespace

std::optional<OrinControl> ReadOrinControl(const standin::ControlDocument& document, std::string& error) {
  OrinControl control;
  control.account = document.Account();
  if (!ReadSeeds(document, control.cloudSeed, error)) return std::nullopt;
  const nlohmann::json* orin = document.Member("orin");
  // Without an "orin" section the defaults stand, but the account and the seeds read above still
  // count.
  if (!orin) return control;
  if (!orin->is_object()) {
    error = "orin must be an object";
    return std::nullopt;
  }
  using S = OrinControl::SignIn;
  using F = OrinControl::Flush;
  using L = OrinControl::Load;
  // The && chain stops at the first failure, so the error text describes that member and no later
  // read can overwrite it.
  const bool read =
      standin::ReadMember(*orin, "orin", "init", control.init, error) &&
      standin::ReadMember(*orin, "orin", "delayUpdates", control.delayUpdates, error) &&
      ReadChoice<S>(*orin, "signin",
                    {{"ok", S::Ok}, {"timeout", S::Timeout}, {"no_network", S::NoNetwork},
                     {"auth_expired", S::AuthExpired}},
                    control.signin, error) &&
      ReadChoice<F>(*orin, "flush", {{"ok", F::Ok}, {"need_signin", F::NeedSignIn}, {"error", F::Error}},
                    control.flush, error) &&
      ReadChoice<L>(*orin, "load", {{"ok", L::Ok}, {"nodata", L::NoData}, {"error", L::Error}}, control.load,
                    error) &&
      ReadSection(*orin, "kick",
                  {{"afterUpdates", &control.kickAfterUpdates}, {"code", &control.kickCode},
                   {"reason", &control.kickReason}},
                  error) &&
      ReadSection(*orin, "networkDrop", {{"afterUpdates", &control.networkDropAfterUpdates}}, error);
  if (!read) return std::nullopt;
  // The type checks accept negative integers, so counts are checked here: a kick with afterUpdates
  // -1 is refused, while 0 passes and means never. The kick's code and reason have no such limit.
  if (control.delayUpdates < 0 || control.kickAfterUpdates < 0 || control.networkDropAfterUpdates < 0) {
    error = "orin: update counts must not be negative";
    return std::nullopt;
  }
  return control;
}

}  // namespace orin_standin
