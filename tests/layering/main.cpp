// Checks every include of the tree against docs/layers.md; prints each edge it does not allow
// as file:line and fails when there is one.
#include <fstream>
#include <iostream>
#include <sstream>

#include "include_check.h"
#include "layer_rules.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: layering_check <source root>\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::ifstream doc(root / "docs/layers.md");
  if (!doc) {
    std::cerr << "layering: cannot read " << (root / "docs/layers.md").string() << "\n";
    return 2;
  }
  std::stringstream text;
  text << doc.rdbuf();
  std::vector<std::string> errors;
  const auto rules = layering::ParseLayerRules(text.str(), errors);
  for (const auto& error : errors) std::cerr << "docs/layers.md: " << error << "\n";
  if (!errors.empty()) return 1;

  const auto result = layering::CheckIncludes(root, rules);
  for (const auto& v : result.violations) std::cout << v.file << ":" << v.line << ": " << v.message << "\n";
  std::cout << "layering: " << result.includes << " includes in " << result.files << " files, "
            << result.violations.size() << " not allowed by docs/layers.md\n";
  return result.violations.empty() ? 0 : 1;
}
