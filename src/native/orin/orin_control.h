#pragma once
#include <map>
#include <optional>
#include <string>

#include "native/standin/control_document.h"

namespace orin_standin {

// The service library's half of the control document ("orin", "account" and "cloudSeed"),
// with its defaults.
struct OrinControl {
  enum class SignIn { Ok, Timeout, NoNetwork, AuthExpired };
  enum class Flush { Ok, NeedSignIn, Error };
  enum class Load { Ok, NoData, Error };

  bool init = true;                // false: the library fails to initialise
  SignIn signin = SignIn::Ok;
  int delayUpdates = 1;            // results come at this update call after the request (0 and 1: the next)
  int kickAfterUpdates = 0;        // 0: never; else that many updates after a sign-in
  int kickCode = 25;               // PeerStopSession
  int kickReason = 1;              // KickoffByServer
  int networkDropAfterUpdates = 0;  // 0: never
  Flush flush = Flush::Ok;
  Load load = Load::Ok;
  std::string account = "player";
  // Cloud saves by open id, answered when the account has stored none.
  std::map<std::string, std::string> cloudSeed;
};

// Nothing, with one line in `error`, when a member has the wrong type, names no known state,
// a count is negative or a seed's key is not an open id.
std::optional<OrinControl> ReadOrinControl(const standin::ControlDocument& document, std::string& error);

}  // namespace orin_standin
