#pragma once
#include <string>

namespace eng {

// Who the running program is. The engine names no game: the application says what the system
// calls it, what its window says and where its folders are.
struct AppIdentity {
  std::string name;         // the program's name in volume controls and screensaver lists
  std::string windowTitle;
  std::string folderName;   // its folder under the user's data and cache folders; a plain name
};

// For a process that gives none (tests, benchmarks): named after its own executable, so it
// never shares a player's folders.
AppIdentity ProcessIdentity();

}  // namespace eng
