/*
 * Turns the fenced blocks of a Markdown document into layer rules and finds which rule governs a
 * path. Parsing goes from fenced lines to folder-and-items lines, then expands "like:" items so
 * that later lookups see only folders and faces. Problems are collected in `errors` while parsing
 * goes on, so a caller has to check that list before relying on the rules. FolderOf returns a
 * pointer into the rules, which must therefore outlive the match and keep their edges unchanged.
 */
#include "layer_rules.h"

#include <functional>
#include <sstream>

namespace layering {
namespace {

constexpr std::string_view kBinding = "<x>";

std::string Trim(std::string_view text) {
  // The carriage return is in the set because getline leaves it on lines that end in CRLF.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The lines of every fenced block whose info string is `name`, comments and blanks dropped,
// each with its line number in the document.
std::vector<std::pair<int, std::string>> BlockLines(std::string_view markdown, std::string_view name) {
  std::vector<std::pair<int, std::string>> lines;
  std::istringstream in{std::string(markdown)};
  bool inside = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::string trimmed = Trim(line);
    if (trimmed.starts_with("```")) {
      // A fence met inside a block closes it whatever follows the backticks. Outside, it opens
      // only on the wanted name, so both fences of another block leave `inside` false.
      inside = !inside && Trim(std::string_view(trimmed).substr(3)) == name;
      continue;
    }
    if (!inside) continue;
    // Everything from the first "#" is dropped. With no "#", find gives npos and substr keeps the
    // whole line.
    const std::string content = Trim(trimmed.substr(0, trimmed.find('#')));
    if (!content.empty()) lines.emplace_back(number, content);
  }
  return lines;
}

struct RawLine {
  int number;
  std::string folder;
  std::vector<std::string> items;
};

// "folder: item item ..." lines of one block.
std::vector<RawLine> SplitLines(std::string_view markdown, std::string_view block, std::vector<std::string>& errors) {
  std::vector<RawLine> lines;
  for (const auto& [number, text] : BlockLines(markdown, block)) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0) {
      errors.push_back("line " + std::to_string(number) + " of the " + std::string(block) +
                       " block: expected 'folder: ...'");
      continue;
    }
    // Only the first colon splits, so "src/ui: face:src/core" gives the folder "src/ui" and the
    // item "face:src/core". Nothing after the colon is valid too: a folder with no rights listed.
    lines.push_back({number, Trim(std::string_view(text).substr(0, colon)), Words(std::string_view(text).substr(colon + 1))});
  }
  return lines;
}

// Does `path` lie in `folder` (or is it the folder)? Both are slash-separated, relative.
bool Within(std::string_view path, std::string_view folder) {
  return path == folder || (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/');
}

}  // namespace

LayerRules ParseLayerRules(std::string_view markdown, std::vector<std::string>& errors) {
  LayerRules rules;
  const auto edgeLines = SplitLines(markdown, "edges", errors);
  // Faces are gathered before the edges are expanded, because expansion checks each "face:" item
  // against them. Several lines for one folder add up.
  for (const auto& line : SplitLines(markdown, "faces", errors)) {
    rules.faces[line.folder].insert(line.items.begin(), line.items.end());
  }
  if (edgeLines.empty()) errors.push_back("no edges block");

  // Holds pointers into `edgeLines`, which must not change while this map is in use. On a
  // duplicate folder the first line stays the one that "like:" finds.
  std::map<std::string, const RawLine*> byFolder;
  for (const auto& line : edgeLines) {
    if (!byFolder.emplace(line.folder, &line).second) {
      errors.push_back("line " + std::to_string(line.number) + ": " + line.folder + " has a second edge line");
    }
  }
  // "like:F" takes every right of F's line; a loop of likes is an error.
  std::function<void(const RawLine&, std::vector<std::string>&, std::set<std::string>&)> expand =
      [&](const RawLine& line, std::vector<std::string>& out, std::set<std::string>& seen) {
        // Stops endless recursion. If a has "like:b" and b has "like:a", expanding a visits a,
        // then b, then meets a again, reports it and returns.
        if (!seen.insert(line.folder).second) {
          errors.push_back("line " + std::to_string(line.number) + ": like: loops back to " + line.folder);
          return;
        }
        for (const auto& item : line.items) {
          if (item.starts_with("like:")) {
            const auto other = byFolder.find(item.substr(5));
            if (other == byFolder.end()) {
              // A faulty item is reported and left out of the rights, so it never widens what a
              // folder may include.
              errors.push_back("line " + std::to_string(line.number) + ": " + item + " names no edge line");
            } else {
              expand(*other->second, out, seen);
            }
          } else if (item.starts_with("face:") && !rules.faces.contains(item.substr(5))) {
            errors.push_back("line " + std::to_string(line.number) + ": " + item + " has no faces line");
          } else {
            out.push_back(item);
          }
        }
      };
  for (const auto& line : edgeLines) {
    LayerRules::Edge edge{line.folder, {}};
    // Fresh for each line, so two folders may both be like the same third one.
    std::set<std::string> seen;
    expand(line, edge.allowed, seen);
    rules.edges.push_back(std::move(edge));
  }
  return rules;
}

std::optional<FolderMatch> FolderOf(const LayerRules& rules, std::string_view path) {
  std::optional<FolderMatch> best;
  auto better = [&](const FolderMatch& candidate) {
    if (!best || candidate.folder.size() > best->folder.size()) return true;
    // Lengths are compared after binding: for "tests/core/a.cpp", the pattern "tests/<x>" becomes
    // "tests/core", as long as an exact "tests/core" line. The exact line wins in either order.
    return candidate.folder.size() == best->folder.size() && candidate.binding.empty() && !best->binding.empty();
  };
  for (const auto& edge : rules.edges) {
    FolderMatch candidate{edge.folder, {}, &edge};
    if (edge.folder.ends_with(kBinding)) {
      // "tests/<x>" holds "tests/core/a.cpp" with x = core.
      const std::string parent = edge.folder.substr(0, edge.folder.size() - kBinding.size());
      if (!path.starts_with(parent)) continue;
      const std::string_view rest = path.substr(parent.size());
      const auto slash = rest.find('/');
      // A file directly in the parent, such as "tests/a.cpp", has no folder name to bind, so the
      // pattern does not hold it.
      if (slash == std::string_view::npos || slash == 0) continue;
      candidate.binding = std::string(rest.substr(0, slash));
      candidate.folder = parent + candidate.binding;
    } else if (!Within(path, edge.folder) || path == edge.folder) {
      continue;
    }
    if (better(candidate)) best = candidate;
  }
  return best;
}

}  // namespace layering
