#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/account_screens.h"

namespace eng {
class World;
}

// How the account flows reach the screens and the native libraries.
namespace game::account {

// The bottom toast; nothing when no screen carries one.
void ShowBottomTip(const std::string& text);
// The tips popup of the UI manager.
void ShowTipsPopup(const std::string& text);
// The live title's sign-in look, or none.
SignInTitle* LiveTitle();
// The save-conflict chooser of a live screen (the chooser itself may be hidden), or none.
SaveChooser* LiveChooser(eng::World& world);

// Runs a call into the SDK or the service client; false, with one line naming it, when the
// native library or its entry could not be bound.
bool Try(std::string_view what, const std::function<void()>& call);

}  // namespace game::account
