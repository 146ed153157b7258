/*
 * Holds the process's services in one slot and offers short accessors that go through it. The slot
 * fills on first use with headless defaults unless something was installed before. Quit and the
 * frame rate setter only record a request in the shared object.
 */
#include "platform/services.h"

#include "platform/storage/environment.h"
#include "platform/storage/resources.h"

namespace eng {
namespace {

std::unique_ptr<Services>& Slot() {
  // A function-local static is built on first call, so use during other statics' initialisation is
  // fine.
  static std::unique_ptr<Services> services;
  return services;
}

std::filesystem::path BuiltInDataFolder() {
#ifdef RS_DEFAULT_DATA_DIR
  return RS_DEFAULT_DATA_DIR;
#else
  return "data";
#endif
}

}  // namespace

// Replacing the services destroys the previous set, so references obtained earlier from
// AppServices, Prefs or GameSettings must not be kept across this call.
void InstallServices(std::unique_ptr<Services> services) { Slot() = std::move(services); }

std::unique_ptr<Services> MakeHeadlessServices(const AppIdentity& identity, PlatformId platform,
                                               SystemLanguage language) {
  auto data = BuiltInDataFolder();
  // The fields not listed take their defaults from the struct: 60 frames per second, recorded
  // links and an in-memory clipboard.
  auto services = std::make_unique<Services>(Services{
      Folders::FromEnvironment(ProcessEnvironment(), identity.folderName, data),
      Settings::LoadFile(data / "settings.json"),
      Preferences::OpenInMemory(),
      platform,
      language,
  });
  return services;
}

Services& AppServices() {
  // Checked on every access, so an empty slot is filled again even after a null was installed.
  if (!Slot()) Slot() = MakeHeadlessServices();
  return *Slot();
}

Preferences& Prefs() { return AppServices().prefs; }
const Settings& GameSettings() { return AppServices().settings; }
PlatformId Platform() { return AppServices().platform; }
void Quit() { AppServices().quitRequested = true; }
void SetTargetFrameRate(int fps) { AppServices().targetFrameRate = fps; }

std::string SystemLanguageName() {
  switch (AppServices().language) {
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::English: return "English";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Other: break;
  }
  return "Unknown";
}

std::optional<std::string> LoadText(std::string_view name) { return LoadTextResource(AppServices().folders, name); }

}  // namespace eng
