#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "native/standin/control_document.h"

namespace tavi_standin {

// The SDK adapter's half of the control document, with its defaults.
struct TaviControl {
  std::string loginState;  // "" (success) or the name of a result flag that logins answer with
  std::string shareState;  // the same for shares
  std::map<int, bool> installed{{1, true}, {2, true}};  // by platform; absent means missing
  int latencyMs = 0;                                    // delay before each answer is delivered
  bool loginTimeout = false;                            // logins stay silent, then fail
  std::string account = "player";
};

// The "tavi" and "account" members. Nothing, with one line in `error`, when a member has the
// wrong type, a state names no result flag or the latency is negative.
std::optional<TaviControl> ReadTaviControl(const standin::ControlDocument& document, std::string& error);

// The code of a result flag by name; "" is success (0).
std::optional<int> FlagCode(std::string_view name);

}  // namespace tavi_standin
