#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace Tavi {

// The outcome the desktop simulation gives each kind of SDK result: "" for success or the name
// of a result flag ("eFlag_Kesto_UserCancel"). They are the "tavi" member of the stand-ins'
// control document, which the stand-in adapter reads as well.
struct CallbackStates {
  std::string loginState;
  std::string authState;
  std::string shareState;
  std::string relationState;
  std::string wakeupState;
  std::string groupState;
  std::string cardState;
  std::string locationState;
  std::string nearbyState;

  // The control document under the stand-in root.
  static std::filesystem::path FilePath();
  // The nine texts of the document's "tavi" member (absent ones empty); none, logged, when the
  // file is missing or unreadable or a state is not a text.
  static std::optional<CallbackStates> Load();
  // Writes the nine texts into the document's "tavi" member, keeping every other member;
  // false, logged as an error, when the file cannot be written.
  bool Update() const;
};

}  // namespace Tavi
