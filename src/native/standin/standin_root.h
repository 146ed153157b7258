#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace standin {

// The folder where the stand-in libraries keep their accounts, login records, shares and crash
// reports, and read their control document. The game exports its setting into this variable
// before its first library call; tests set it to a temporary folder.
inline constexpr const char* kRootVariable = "RIPPLESONG_STANDIN_ROOT";

// $RIPPLESONG_STANDIN_ROOT when it is an absolute path, else the per-user data folder's
// ripplesong/standins ($XDG_DATA_HOME, then $HOME/.local/share), else one under the temporary
// folder. Read at every call, so a test may switch roots between cases.
inline std::filesystem::path StandinRoot() {
  const auto absolute = [](const char* name) -> std::filesystem::path {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
  };
  if (auto root = absolute(kRootVariable); !root.empty()) return root;
  if (auto data = absolute("XDG_DATA_HOME"); !data.empty()) return data / "ripplesong" / "standins";
  if (auto home = absolute("HOME"); !home.empty()) return home / ".local" / "share" / "ripplesong" / "standins";
  std::error_code error;
  return std::filesystem::temp_directory_path(error) / "ripplesong-standins";
}

// The control document every stand-in reads its own half of.
inline std::filesystem::path ControlDocumentPath() { return StandinRoot() / "control.json"; }

}  // namespace standin
