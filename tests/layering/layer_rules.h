#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace layering {

// The edges and faces that docs/layers.md declares, read from its `edges` and `faces` blocks.
struct LayerRules {
  // Left side of an edge line: a folder, or a folder pattern whose last part is "<x>".
  struct Edge {
    std::string folder;
    std::vector<std::string> allowed;  // folders or "face:<folder>"; "like:" already expanded
  };
  std::vector<Edge> edges;
  std::map<std::string, std::set<std::string>> faces;  // folder -> header paths inside it
};

// The folder a path belongs to: the longest declared folder that holds it, an exact folder
// winning over a pattern of the same length. `edge` is the line whose rights the folder has.
struct FolderMatch {
  std::string folder;       // e.g. "tests/core"
  std::string binding;      // what "<x>" stood for, empty for an exact folder
  const LayerRules::Edge* edge = nullptr;
};

// Parses the two blocks; every problem of the document goes to `errors`.
LayerRules ParseLayerRules(std::string_view markdown, std::vector<std::string>& errors);

std::optional<FolderMatch> FolderOf(const LayerRules& rules, std::string_view path);

}  // namespace layering
