/*
 * Works out where the program reads its data and where it may write. ProcessDataFolderSearch
 * gathers the candidates for the data folder, and FindDataFolder picks one by looking at the disk.
 * FromEnvironment only computes the two writable paths from environment variables; nothing is
 * created until a getter passes its path through Made.
 */
#include "platform/storage/folders.h"

#include <string>
#include <system_error>

#include "platform/app_identity.h"
#include "platform/log.h"
#include "platform/storage/path_safety.h"
#include "platform/storage/text_safety.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

// Requiring settings.json keeps an unrelated folder that happens to be called data from being
// picked.
bool IsDataFolder(const fs::path& path) {
  std::error_code error;
  return IsFolder(path) && fs::is_regular_file(path / "settings.json", error);
}

// A folder that cannot be made is reported by its user, which knows what is lost.
fs::path Made(const fs::path& folder) {
  // With an error code, a failure does not throw, and a folder that already exists is no error.
  std::error_code error;
  fs::create_directories(folder, error);
  return folder;
}

// An XDG base folder if absolute, else $HOME plus the standard fallback.
fs::path BaseFolder(const EnvLookup& env, std::string_view xdgName, const fs::path& underHome) {
  // An unset variable arrives as "", which is not absolute, so it takes the same way as a relative
  // value.
  fs::path xdg = env(xdgName);
  if (xdg.is_absolute()) return xdg;
  fs::path home = env("HOME");
  if (home.is_absolute()) return home / underHome;
  LogError("folders: neither " + std::string(xdgName) + " nor HOME is an absolute folder; using the current folder");
  return fs::path(".") / underHome;
}

}  // namespace

DataFolderSearch ProcessDataFolderSearch(fs::path chosen) {
  std::error_code error;
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return {std::move(chosen), error ? fs::path() : executable, fs::path(RS_DEFAULT_DATA_DIR)};
}

fs::path FindDataFolder(const DataFolderSearch& search) {
  if (!search.chosen.empty()) {
    if (IsFolder(search.chosen)) return search.chosen;
    LogError("folders: the data folder " + search.chosen.string() + " does not exist; searching instead");
  }
  if (!search.executable.empty()) {
    fs::path beside = search.executable.parent_path();
    // For /opt/game/bin/app this tries /opt/game/bin/data, then /opt/game/data.
    for (const fs::path& candidate : {beside / "data", beside.parent_path() / "data"}) {
      if (IsDataFolder(candidate)) return candidate;
    }
  }
  // The built-in path is returned even when it does not exist, so a caller still has a path to
  // name in its errors.
  if (!IsFolder(search.builtIn)) LogError("folders: no data folder found; expected " + search.builtIn.string());
  return search.builtIn;
}

Folders::Folders(fs::path userData, fs::path cache, fs::path data)
    : userData_(std::move(userData)), cache_(std::move(cache)), data_(std::move(data)) {}

Folders Folders::FromEnvironment(const EnvLookup& env, std::string_view folderName, fs::path data) {
  std::string name(folderName);
  // Checked before the joins below, since joining an absolute path with / would replace the base
  // folder.
  if (!IsSafeName(name)) {
    name = ProcessIdentity().folderName;
    LogError("folders: the folder name '" + PrintableForLog(folderName) + "' is not a plain folder name; using " + name);
  }
  fs::path userData = BaseFolder(env, "XDG_DATA_HOME", fs::path(".local") / "share") / name;
  fs::path cache = BaseFolder(env, "XDG_CACHE_HOME", ".cache") / name;
  return Folders(std::move(userData), std::move(cache), std::move(data));
}

// The folder is made again on each call, so one deleted while the program runs comes back.
fs::path Folders::UserData() const { return Made(userData_); }
fs::path Folders::Cache() const { return Made(cache_); }
fs::path Folders::TemporaryCache() const { return Made(cache_ / "tmp"); }

}  // namespace eng
