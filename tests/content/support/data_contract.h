#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data_names.h"
#include "platform/scene_data.h"
#include "platform/world.h"

namespace game::content_test {

// A declared name whose content a later change authors: the lint leaves it out and prints it.
struct PendingName {
  DataKind kind;
  std::string_view name;
  std::string_view waitsFor;
};

// Every name the game's folders declare (core, screens, creator).
std::vector<DataName> DeclaredDataNames();
// The one list of declared names that no shipped data holds yet.
std::span<const PendingName> NotYetAuthored();

std::string_view KindText(DataKind kind);

// The scene, template and animation files of a data folder, with files replaced or removed
// before it is read, so a test can show what the lint makes of changed data.
class DataFolder {
 public:
  using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;  // path -> text, or removed
  explicit DataFolder(std::filesystem::path folder, Changes changes = {});

  bool HasName(const DataName& name) const;
  // Problems met while reading, one line each.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  struct Tree {
    std::vector<const eng::ObjectSpec*> roots;
  };
  std::optional<std::string> Read(std::string_view relativePath) const;
  std::vector<std::string> Stems(const std::string& subfolder) const;
  std::vector<const Tree*> TreesIn(std::string_view scope) const;
  static bool TreeHas(const Tree& tree, const DataName& name);

  std::filesystem::path folder_;
  Changes changes_;
  std::unique_ptr<eng::World> world_;  // owns the parsed files
  std::map<std::string, Tree, std::less<>> templates_, scenes_;
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> controllers_;  // name -> states
  std::set<std::string, std::less<>> textResources_;
  std::vector<std::string> problems_;
};

// One line for every declared name the data lacks (unless it is pending), every pending name the
// data now holds (take it off the list) and every pending name nothing declares.
std::vector<std::string> CheckDataNames(const DataFolder& data, std::span<const DataName> declared,
                                        std::span<const PendingName> pending);

}  // namespace game::content_test
