#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app_identity.h"
#include "platform/clipboard.h"
#include "platform/storage/folders.h"
#include "platform/storage/platform_info.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/url_opener.h"

namespace eng {

// Process-wide application services: folders, designer settings, the preference store, the
// platform identity and language, where links go and the clipboard. The app or the test driver
// installs them at start-up; a process that installs nothing gets in-memory preferences, the
// built-in data folder, folders named after its executable, recorded links and an in-memory
// clipboard. The window replaces the last two with the desktop's.
struct Services {
  Folders folders;
  Settings settings;
  Preferences prefs;
  PlatformId platform = PlatformId::Android;
  SystemLanguage language = SystemLanguage::English;
  int targetFrameRate = 60;
  bool quitRequested = false;
  std::shared_ptr<UrlOpener> urls = std::make_shared<RecordingUrlOpener>();
  std::shared_ptr<Clipboard> clipboard = std::make_shared<MemoryClipboard>();
};

void InstallServices(std::unique_ptr<Services> services);
// In-memory preferences, settings from the built-in data folder, folders named by the identity,
// the given platform and language.
std::unique_ptr<Services> MakeHeadlessServices(const AppIdentity& identity = ProcessIdentity(),
                                               PlatformId platform = PlatformId::Android,
                                               SystemLanguage language = SystemLanguage::English);
Services& AppServices();

Preferences& Prefs();
const Settings& GameSettings();
PlatformId Platform();
// The language's name as the platform gives it: "ChineseSimplified", "ChineseTraditional",
// "English", "Japanese" or "Unknown".
std::string SystemLanguageName();
void Quit();
void SetTargetFrameRate(int fps);
// A text resource of the data folder by name ("Node", "test").
std::optional<std::string> LoadText(std::string_view name);

}  // namespace eng
