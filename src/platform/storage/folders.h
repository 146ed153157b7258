#pragma once
#include <filesystem>
#include <string_view>

#include "platform/storage/environment.h"

namespace eng {

// Where the read-only data folder may be; the first that exists wins.
struct DataFolderSearch {
  std::filesystem::path chosen;      // --data-dir; empty when not given
  std::filesystem::path executable;  // the running program; empty when unknown
  std::filesystem::path builtIn;     // the source tree's data/ recorded at build time
};

// The search for this process: its own executable and the build-time folder.
DataFolderSearch ProcessDataFolderSearch(std::filesystem::path chosen);

// The chosen folder if it is a folder; else a data/ holding settings.json next to the executable
// or one level up (build folders); else the built-in one. Logs when nothing fits.
std::filesystem::path FindDataFolder(const DataFolderSearch& search);

// The game's folders. The writable ones are made on demand by their getters; a folder that
// cannot be made still has its path returned, and its first user (the preference store, say)
// reports the failure once, with what it costs.
class Folders {
 public:
  Folders(std::filesystem::path userData, std::filesystem::path cache, std::filesystem::path data);

  // $XDG_DATA_HOME/<folderName>/ and $XDG_CACHE_HOME/<folderName>/, falling back to
  // $HOME/.local/share and $HOME/.cache. Relative XDG values are ignored, as the base-directory
  // rules say. A folder name that is not a plain name is logged and the process's own used.
  static Folders FromEnvironment(const EnvLookup& env, std::string_view folderName, std::filesystem::path data);

  std::filesystem::path UserData() const;
  std::filesystem::path Cache() const;
  std::filesystem::path TemporaryCache() const;
  const std::filesystem::path& Data() const { return data_; }

 private:
  std::filesystem::path userData_;
  std::filesystem::path cache_;
  std::filesystem::path data_;
};

}  // namespace eng
