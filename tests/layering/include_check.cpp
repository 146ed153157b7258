/*
 * Checks a source tree against the layer rules, one quoted include at a time. Each source file is
 * mapped to its declared folder, each include line is resolved to a path, and the pair is judged
 * by the rights of the including folder. Paths are kept relative to the root with forward slashes,
 * because the rules are compared with them as text. A refusal travels as a message, and an empty
 * message means the edge is allowed.
 */
#include "include_check.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>

namespace layering {
namespace fs = std::filesystem;
namespace {

const std::set<std::string> kSourceExtensions{".h", ".hpp", ".inl", ".c", ".cc", ".cpp"};

// The slash test keeps sibling names apart: "src/core" holds "src/core/a.h" but not
// "src/core_extra/a.h".
bool Within(const std::string& path, const std::string& folder) {
  return path == folder || (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/');
}

// `pattern` with "*" standing for one folder name, matched against the start of `path`;
// answers the folder it stands for there.
std::optional<std::string> MatchFolder(const std::string& pattern, const std::string& path) {
  const fs::path p(pattern);
  const fs::path file(path);
  fs::path matched;
  auto it = file.begin();
  for (const auto& part : p) {
    if (it == file.end() || (part != "*" && part != *it)) return std::nullopt;
    matched /= *it++;
  }
  return matched.generic_string();
}

struct Resolved {
  std::string path;  // relative to root
  bool exists = false;
};

// The file an include names, searched as the build searches: next to the including file, in
// each enclosing folder (the test and tool folders are include roots), then under src/.
std::optional<Resolved> Resolve(const fs::path& root, const std::string& includer, const std::string& spelled) {
  std::vector<fs::path> bases;
  // For "tests/ui/a.cpp" this yields "tests/ui" and then "tests"; the parent of "tests" is empty
  // and ends the loop. Order matters, as the first existing file wins.
  for (fs::path dir = fs::path(includer).parent_path(); !dir.empty(); dir = dir.parent_path()) bases.push_back(dir);
  bases.emplace_back("src");
  std::optional<std::string> fallback;
  for (const auto& base : bases) {
    const std::string candidate = (base / spelled).lexically_normal().generic_string();
    // After normalizing, a leading ".." means the path climbs out of the root, so it is not looked
    // up there.
    if (candidate.starts_with("..")) continue;
    if (fs::is_regular_file(root / candidate)) return Resolved{candidate, true};
    if (base == "src") fallback = candidate;
  }
  // A missing file still gets its place under src/, so the edge can be judged without the header
  // being present. Nothing is returned when even that path leaves the root.
  if (fallback) return Resolved{*fallback, false};
  return std::nullopt;
}

// With binding "core", "src/<x>" becomes "src/core". Without a binding such an item turns empty,
// and Judge skips it, so it grants nothing.
std::string Substituted(std::string item, const std::string& binding) {
  const auto at = item.find("<x>");
  if (at == std::string::npos) return item;
  if (binding.empty()) return {};
  return item.replace(at, 3, binding);
}

// Empty when the edge is allowed, else why not.
std::string Judge(const LayerRules& rules, const FolderMatch& from, const Resolved& target) {
  const auto to = FolderOf(rules, target.path);
  if (!to) {
    return target.exists ? target.path + " lies in no folder of docs/layers.md"
                         : "no such file, and " + target.path + " would lie in no folder of docs/layers.md";
  }
  if (to->folder == from.folder) return {};
  // Set when a face item names the target's folder but lacks the header. The loop goes on, because
  // a later item may still grant the whole folder; the flag only picks the message.
  bool faceOnly = false;
  for (const auto& raw : from.edge->allowed) {
    const std::string item = Substituted(raw, from.binding);
    if (item.empty()) continue;
    if (item.starts_with("face:")) {
      const std::string folder = item.substr(5);
      if (folder != to->folder) continue;
      const auto& face = rules.faces.at(folder);
      // Face entries are relative to their folder: "src/core/verdict.h" is looked up as
      // "verdict.h". The extra 1 skips the slash.
      if (face.contains(target.path.substr(folder.size() + 1))) return {};
      faceOnly = true;
      continue;
    }
    // For a target in "src/platform/headless", the item "src/platform" matches as "src/platform",
    // which does not lie within the target's folder, so it grants nothing. The item
    // "src/platform/headless" matches exactly and does.
    const auto folder = MatchFolder(item, target.path);
    // A folder listed on a line of its own (a backend inside the engine) is not part of the
    // folder around it.
    if (folder && Within(*folder, to->folder)) return {};
  }
  if (faceOnly) return from.folder + " may use only the face of " + to->folder + ", and " + target.path + " is not in it";
  return from.folder + " may not include " + to->folder;
}

// The name inside `#include "..."` when the line is one.
std::optional<std::string> QuotedInclude(std::string_view line) {
  // Both helpers eat from the front of `line`, so their calls must follow the order of the
  // directive. Blanks are accepted around "#" and after "include"; an angle-bracket include fails
  // at the quote.
  auto skipBlanks = [&line] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  auto take = [&line](std::string_view word) {
    if (!line.starts_with(word)) return false;
    line.remove_prefix(word.size());
    return true;
  };
  skipBlanks();
  if (!take("#")) return std::nullopt;
  skipBlanks();
  if (!take("include")) return std::nullopt;
  skipBlanks();
  if (!take("\"")) return std::nullopt;
  const auto end = line.find('"');
  if (end == std::string_view::npos || end == 0) return std::nullopt;
  return std::string(line.substr(0, end));
}

std::vector<std::string> SourceFiles(const fs::path& root) {
  std::vector<std::string> files;
  for (const auto& top : kCheckedFolders) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (entry.is_regular_file() && kSourceExtensions.contains(entry.path().extension().string())) {
        files.push_back(entry.path().lexically_relative(root).generic_string());
      }
    }
  }
  // Directory iteration has no fixed order; sorting makes the violations come out the same way on
  // each run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

CheckResult CheckIncludes(const fs::path& root, const LayerRules& rules) {
  CheckResult result;
  for (const auto& file : SourceFiles(root)) {
    ++result.files;
    const auto from = FolderOf(rules, file);
    std::ifstream in(root / file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      const auto included = QuotedInclude(line);
      if (!included) continue;
      // Counted before any judgement, so refused and unresolvable includes are in the total too.
      ++result.includes;
      const std::string& spelled = *included;
      const std::string shown = "#include \"" + spelled + "\": ";
      if (!from) {
        result.violations.push_back({file, number, shown + file + " lies in no folder of docs/layers.md"});
        continue;
      }
      const auto target = Resolve(root, file, spelled);
      if (!target) {
        result.violations.push_back({file, number, shown + "names a file outside the tree"});
        continue;
      }
      if (const std::string why = Judge(rules, *from, *target); !why.empty()) {
        result.violations.push_back({file, number, shown + why});
      }
    }
  }
  return result;
}

}  // namespace layering
