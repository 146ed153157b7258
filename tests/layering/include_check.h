#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "layer_rules.h"

namespace layering {

struct Violation {
  std::string file;  // relative to the checked root
  int line = 0;
  std::string message;
};

struct CheckResult {
  int files = 0;
  int includes = 0;
  std::vector<Violation> violations;
};

// The folders whose sources are checked.
inline const std::vector<std::string> kCheckedFolders{"src", "tests", "tools", "bench", "fuzz"};

// Reads every `#include "..."` of the checked folders under `root`, finds the file it names the
// way the build does (the including file's folder, then its enclosing folders, then src/), and
// reports each include whose edge `rules` do not allow. An include that names no file is judged
// by where it would lie under src/.
CheckResult CheckIncludes(const std::filesystem::path& root, const LayerRules& rules);

}  // namespace layering
