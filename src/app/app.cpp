/*
 * Carries the game from its command line to an exit code. RunApp parses the options, prepares the
 * data folder and settings, opens a backend, installs the services, builds the world and then runs
 * frames until the limit or a quit request. Steps that can fail early return a variant whose int
 * side is the exit code, which RunApp passes straight on. The order matters: the services must be
 * installed before the world gets its data reader, and the backend must be open before its devices
 * are handed to the engine systems.
 */
#include "app/app.h"

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

#include "app/app_backend.h"
#include "app/app_options.h"
#include "app/exit_codes.h"
#include "app/game_identity.h"
#include "app/replay.h"
#include "app/stage_entry.h"
#include "core/game_sounds.h"
#include "platform/engine_systems.h"
#include "platform/headless/script_player.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/services.h"
#include "platform/storage/environment.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sound/sound_system.h"
#include "platform/storage/folders.h"
#include "platform/storage/path_safety.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings.h"
#include "platform/world.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What PrepareStartup has checked and hands on. RunApp later moves the whole struct into
// MakeServices, so whatever is needed after that is copied out first.
struct Startup {
  fs::path dataFolder;
  eng::Settings settings;
  std::string startScene;
};

// The data folder, its settings with the command line on top, and the start scene's name;
// an exit code when any is missing or the command line's settings do not fit.
std::variant<Startup, int> PrepareStartup(const AppOptions& options) {
  // With an error_code the filesystem calls return false on a failed lookup instead of throwing,
  // so an unreadable path ends in the same exit code as an absent one.
  std::error_code error;
  // A folder named on the command line is checked before the search, so a mistyped path is
  // reported by its own name.
  if (!options.dataDir.empty() && !fs::is_directory(options.dataDir, error)) {
    eng::LogError("ripplesong: no data folder at " + options.dataDir);
    return kExitMissingData;
  }
  Startup startup;
  startup.dataFolder = eng::FindDataFolder(eng::ProcessDataFolderSearch(options.dataDir));
  if (startup.dataFolder.empty() || !fs::is_directory(startup.dataFolder, error)) {
    eng::LogError("ripplesong: cannot find the data folder; pass --data-dir");
    return kExitMissingData;
  }
  startup.settings = eng::Settings::LoadFile(startup.dataFolder / "settings.json");
  // The --set pairs go first and the dedicated options after them, so "--set platform=android
  // --platform iphone" ends as iphone. All of them come before startScene is read, which lets
  // --set change the start scene too.
  if (!ApplySettingOverrides(options, startup.settings)) return kExitBadCommandLine;
  if (!options.platform.empty() && !startup.settings.Override("platform", options.platform)) return kExitBadCommandLine;
  if (!options.language.empty() && !startup.settings.Override("language", options.language)) return kExitBadCommandLine;
  startup.startScene = startup.settings.GetString("startScene", "LevelMain");
  // The name can come from the command line, so it has to pass IsSafeName before it becomes part
  // of a path; a refused name is not looked up at all. "LevelMain" leads to scenes/LevelMain.json.
  if (!eng::IsSafeName(startup.startScene) ||
      !fs::is_regular_file(startup.dataFolder / "scenes" / (startup.startScene + ".json"), error)) {
    eng::LogError("ripplesong: the start scene \"" + startup.startScene + "\" is not in " +
                  (startup.dataFolder / "scenes").string());
    return kExitMissingData;
  }
  return startup;
}

std::unique_ptr<AppBackend> MakeBackend(const AppOptions& options, const eng::AppIdentity& identity) {
  if (options.headless) return MakeHeadlessBackend();
  eng::WindowOptions window;
  window.fullscreen = !options.windowed;
  return MakeSdlBackend(identity, window);
}

// Draws the render system's last frame again into an image of the current screen size, so a frame
// must have run before. An empty image or a failed write gives false, which RunApp turns into
// kExitScreenshotFailed.
bool WriteScreenshot(eng::World& world, AppBackend& backend, const std::string& file) {
  auto* render = world.GetSystem<eng::RenderSystem>();
  const eng::ScreenInfo& screen = eng::Screen();
  eng::RgbImage image = backend.renderer().RenderToImage(render->lastFrame(), screen.width, screen.height);
  if (image.empty() || !eng::WritePng(file, image)) return false;
  eng::LogInfo("ripplesong: wrote " + file + " (" + std::to_string(image.width) + "x" + std::to_string(image.height) + ")");
  return true;
}

// Preferences live in the user's data folder; a headless run keeps them in memory so tools and
// tests never touch a player's progress.
std::unique_ptr<eng::Services> MakeServices(const AppOptions& options, const eng::AppIdentity& identity,
                                            Startup startup) {
  const eng::EnvLookup env = eng::ProcessEnvironment();
  eng::Folders folders = eng::Folders::FromEnvironment(env, identity.folderName, startup.dataFolder);
  eng::Preferences prefs = options.headless ? eng::Preferences::OpenInMemory()
                                            : eng::Preferences::Open(folders.UserData() / "preferences.sqlite");
  // Platform and language are worked out here because the return statement below moves the
  // settings away.
  eng::PlatformId platform = eng::PlatformFromSettings(startup.settings);
  eng::SystemLanguage language = eng::DetectSystemLanguage(startup.settings, env);
  return std::make_unique<eng::Services>(eng::Services{std::move(folders), std::move(startup.settings),
                                                       std::move(prefs), platform, language});
}

void LogPeakMemory() {
  rusage usage{};
  // Linux reports ru_maxrss in kilobytes, so 204800 is logged as 200 MB. When the call fails
  // nothing is logged.
  if (getrusage(RUSAGE_SELF, &usage) == 0)
    eng::LogInfo("ripplesong: peak memory " + std::to_string(usage.ru_maxrss / 1024) + " MB");
}

}  // namespace

int RunApp(int argc, const char* const* argv) {
  // Taken before anything else so that the "first frame shown" line covers the whole startup.
  const Clock::time_point launched = Clock::now();
  ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  // An int is not always a failure: --help and --version also end here, with kExitOk.
  if (const int* code = std::get_if<int>(&parsed)) return *code;
  const AppOptions& options = std::get<AppOptions>(parsed);
  eng::SetLogVerbose(options.verbose);
  std::optional<eng::InputScript> script;
  // Loaded before the backend opens, so a script that cannot be used ends the run without a window
  // appearing.
  if (!options.inputScript.empty()) {
    std::variant<eng::InputScript, int> loaded = LoadInputScript(options.inputScript);
    if (const int* code = std::get_if<int>(&loaded)) return *code;
    script = std::get<eng::InputScript>(std::move(loaded));
  }

  std::variant<Startup, int> prepared = PrepareStartup(options);
  if (const int* code = std::get_if<int>(&prepared)) return *code;
  Startup& startup = std::get<Startup>(prepared);
  // Copied, and the identity worked out, before startup is moved into MakeServices below.
  const std::string startScene = startup.startScene;
  const eng::AppIdentity identity = GameIdentity(startup.settings);

  std::unique_ptr<AppBackend> backend = MakeBackend(options, identity);
  if (!backend->Open()) return kExitNoDevice;

  // Synthesis runs on the bank's worker while the scene loads and the first frames draw.
  game::QueueGameSounds(eng::Clips());

  eng::InstallServices(MakeServices(options, identity, std::move(startup)));
  // Has to follow InstallServices, since it changes the services that were just installed.
  backend->InstallDeviceServices(eng::AppServices());
  // The data reader keeps a reference to these folders, so the installed services must stay in
  // place as long as the world reads data.
  const eng::Folders& folders = eng::AppServices().folders;
  eng::World world;
  world.SetDataReader([&folders](std::string_view path) { return eng::ReadDataFile(folders, path); });
  // A script replaces the player's hands; the live source still runs the window's events.
  std::unique_ptr<eng::ScriptPlayer> player;
  // The player wraps the backend's input and is then handed to the engine in its place; script is
  // not used again after this move.
  if (script) player = std::make_unique<eng::ScriptPlayer>(std::move(*script), &backend->input(), eng::UiObjectLocator(world));
  eng::InputSource* source = player ? static_cast<eng::InputSource*>(player.get()) : &backend->input();
  eng::InstallEngineSystems(world, source, &backend->renderer(), &backend->mixer());
  // The window never waits for a clip still being made; headless runs stay exact.
  world.GetSystem<eng::SoundSystem>()->waitForClips = options.headless;

  // Called ahead of the scene load because it reads the output size into Screen(), which the scene
  // can then rely on. Its duration serves frame 0, so the loop calls BeginFrame only from frame 1
  // on.
  double dt = backend->BeginFrame();
  if (!world.LoadSceneNow(startScene)) return kExitMissingData;
  if (options.headless && !options.frames) eng::LogInfo("ripplesong: headless without --frames runs until stopped");

  std::optional<std::string> stageScene;
  // A working copy: each entry is removed once its frame comes, so whatever is left after the loop
  // was missed.
  std::vector<ScreenshotAt> pictures = options.screenshotsAt;
  bool picturesFailed = false;
  long long frame = 0;
  // Frames count from 0, so --frames 3 runs frames 0, 1 and 2. Without a limit only a quit request
  // ends the loop.
  for (; !options.frames || frame < *options.frames; ++frame) {
    if (frame > 0) dt = backend->BeginFrame();
    world.RunFrame(dt);
    // After the first frame the manager has built its stage lists and banks; the next frame
    // runs the load.
    if (frame == 0 && !options.stage.empty() && !(stageScene = EnterStage(options.stage))) return kExitMissingData;
    // The load that EnterStage asked for in frame 0 has had its turn in this frame, so the stage's
    // scene must be up by now.
    if (frame == 1 && stageScene && !StageSceneIsUp(options.stage, *stageScene)) return kExitMissingData;
    // Several pictures may ask for the same frame. erase returns the next entry, so the iterator
    // moves on by itself only when nothing was removed.
    for (auto it = pictures.begin(); it != pictures.end();) {
      if (it->frame != frame) {
        ++it;
        continue;
      }
      // WriteScreenshot stands on the left of || so that it still runs after an earlier picture
      // has failed.
      picturesFailed = !WriteScreenshot(world, *backend, it->file) || picturesFailed;
      it = pictures.erase(it);
    }
    // May be null, hence the test before the toggle is read.
    const eng::Input* input = eng::Input::Of(world);
    backend->EndFrame({world.time().time, input && input->FullscreenToggleDown()});
    if (frame == 0) {
      auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - launched).count();
      eng::LogInfo("ripplesong: first frame shown " + std::to_string(ms) + " ms after launch");
    }
    if (backend->quitRequested() || eng::AppServices().quitRequested) break;
  }
  // Both the frame limit and a quit request lead here, so the world hears of the end before the
  // last picture and the exit code are dealt with.
  world.NotifyApplicationQuit();

  if (!options.screenshot.empty() && !WriteScreenshot(world, *backend, options.screenshot)) return kExitScreenshotFailed;
  for (const ScreenshotAt& missed : pictures)
    eng::LogError("ripplesong: the run ended at frame " + std::to_string(frame) + " before frame " +
                  std::to_string(missed.frame) + " of " + missed.file);
  // A missed picture fails the run just as one that could not be written does, and this takes
  // precedence over failed script steps.
  if (picturesFailed || !pictures.empty()) return kExitScreenshotFailed;
  LogPeakMemory();
  // Steps that were not reached give only a warning; steps that ran and failed change the exit
  // code.
  if (player && player->pendingSteps() > 0)
    eng::LogWarning("ripplesong: the run ended before " + std::to_string(player->pendingSteps()) + " steps of the input script");
  if (player && player->failures() > 0) return kExitScriptStepFailed;
  return kExitOk;
}

}  // namespace app
