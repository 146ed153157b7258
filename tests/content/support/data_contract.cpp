/*
 * Compares the names that the code declares with what a data folder holds, and reports each
 * mismatch as a line of text. Building a DataFolder does all the reading: templates, scenes and
 * animation controllers are parsed and indexed by file name, with the given changes laid over the
 * disk. HasName then answers from those indexes alone, and CheckDataNames sets its answers against
 * the pending list. A file that fails to load does not stop the run; its problem line comes ahead
 * of the name problems.
 */
#include "support/data_contract.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "creator/data_names.h"
#include "endless/data_names.h"
#include "platform/anim/animation_controller.h"
#include "platform/anim/controller_parser.h"
#include "platform/json/json.h"
#include "ui/data_names.h"

namespace game::content_test {
namespace {

namespace fs = std::filesystem;

// What each waits for: the content that a later change authors in data/.
constexpr PendingName kNotYetAuthored[] = {
    {DataKind::Tag, tags::kArrow, "the screens: tutorial fingers"},
    {DataKind::ChildPath, paths::kFinger, "the screens: tutorial fingers"},
    {DataKind::AnimatorState, states::kFingerOut, "the screens: tutorial fingers"},
    {DataKind::AnimatorState, states::kFingerTouchStandby, "the screens: tutorial fingers"},
    {DataKind::AnimatorState, states::kFingerToStandby, "the screens: tutorial fingers"},
    {DataKind::Tag, tags::kCricle, "the screens: the tutorial finger's circle"},
    {DataKind::Tag, tags::kPanelHelp, "the screens: help overlay"},
    {DataKind::Tag, tags::kSpecialTouchText, "the screens: level texts"},
    {DataKind::Tag, tags::kNormalTouchText, "the screens: level texts"},
    {DataKind::Tag, tags::kFailGroupTouchText, "the screens: level texts"},
    {DataKind::Tag, tags::kNormalWinText, "the screens: level texts"},
    {DataKind::Tag, tags::kPerfectWinText, "the screens: level texts"},
    {DataKind::Tag, tags::kPanelEscape, "the screens: quit-confirmation panel"},
    {DataKind::ObjectName, objects::kBGCanvas, "the screens: title panel"},
    {DataKind::Tag, tags::kNodeAnimatorWave, "stage scenes: demonstration rings placed by the designer"},
    {DataKind::Tag, tags::kMoreItem, "the creator menu: its list cells, from the main menu's screens"},
};

std::string Describe(const DataName& name) {
  std::string text = std::string(KindText(name.kind)) + " \"" + std::string(name.name) + "\"";
  if (!name.scope.empty()) text += " in " + std::string(name.scope);
  return text;
}

// Follows one path part per turn through direct children: "A/B" finds the child A, then B below
// it. An empty path gives the starting object and a part that is not found gives null. Of siblings
// with the same name only the first is followed, so a B under the second A is not found.
const eng::ObjectSpec* ChildAt(const eng::ObjectSpec& from, std::string_view path) {
  const eng::ObjectSpec* at = &from;
  while (at && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const auto& children = at->children;
    auto it = std::find_if(children.begin(), children.end(), [&](const eng::ObjectSpec& c) { return c.name == part; });
    at = it == children.end() ? nullptr : &*it;
    // The npos case ends the walk. Without it slash + 1 would wrap to 0 and the last part would be
    // searched again below the child just found.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

// Depth first, the object itself before its children, stopping at the first match.
bool AnyObject(const eng::ObjectSpec& spec, const auto& has) {
  if (has(spec)) return true;
  return std::any_of(spec.children.begin(), spec.children.end(),
                     [&](const eng::ObjectSpec& c) { return AnyObject(c, has); });
}

}  // namespace

std::string_view KindText(DataKind kind) {
  switch (kind) {
    case DataKind::Tag: return "tag";
    case DataKind::ObjectName: return "object";
    case DataKind::ChildPath: return "child path";
    case DataKind::AnimatorState: return "animator state";
    case DataKind::Scene: return "scene";
    case DataKind::TextResource: return "text resource";
  }
  return "name";
}

// Joins the tables in this order and keeps duplicates, so a missing name that two tables declare
// is reported twice.
std::vector<DataName> DeclaredDataNames() {
  std::vector<DataName> all;
  for (std::span<const DataName> table :
       {std::span<const DataName>(kCoreDataNames), std::span<const DataName>(kUiDataNames),
        std::span<const DataName>(kCreatorDataNames), std::span<const DataName>(kEndlessDataNames)})
    all.insert(all.end(), table.begin(), table.end());
  return all;
}

std::span<const PendingName> NotYetAuthored() { return kNotYetAuthored; }

// The trees hold pointers to specs that belong to world_, and the world's reader holds this
// object's address, so the object must stay where it was built while the world can still read.
DataFolder::DataFolder(fs::path folder, Changes changes)
    : folder_(std::move(folder)), changes_(std::move(changes)), world_(std::make_unique<eng::World>()) {
  // Set before the first template or scene is asked for, so that the world parses the changed
  // texts and not just those on disk.
  world_->SetDataReader([this](std::string_view path) { return Read(path); });
  for (const std::string& name : Stems("templates")) {
    if (const eng::ObjectSpec* spec = world_->sceneData().Template(name)) {
      templates_[name].roots = {spec};
    } else {
      // The template also stays out of the index, so names that it alone holds are reported as
      // lacking as well.
      problems_.push_back("template " + name + " does not load");
    }
  }
  for (const std::string& name : Stems("scenes")) {
    const auto* specs = world_->sceneData().Scene(name);
    if (!specs) {
      problems_.push_back("scene " + name + " does not load");
      continue;
    }
    // The entry is made before its roots are added, so a scene with no objects still counts as a
    // scene the data holds.
    Tree& tree = scenes_[name];
    for (const eng::ObjectSpec& spec : *specs) tree.roots.push_back(&spec);
  }
  for (const std::string& name : Stems("animations")) {
    eng::Json doc;
    eng::AnimationController parsed;
    std::string error;
    const auto text = Read("animations/" + name + ".json");
    // The order matters: the text is tested before it is dereferenced, and the controller is built
    // only from a parsed document. When the file cannot be read, error stays empty and the line
    // ends after the colon.
    if (!text || !eng::ParseJson(*text, doc, error) || !eng::ParseController(doc, parsed, error)) {
      problems_.push_back("controller " + name + " does not load: " + error);
      continue;
    }
    // The states of all layers go into one set, so a lookup does not tell which layer has the
    // state.
    auto& states = controllers_[name];
    for (const auto& layer : parsed.layers)
      for (const auto& state : layer.states) states.insert(state.name);
  }
  // Only the file names count here; the texts are not opened, so a malformed one adds no problem.
  for (const std::string& name : Stems("text")) textResources_.insert(name);
}

// A change wins over the disk, and one without text reads as a missing file. Keys must match the
// asked path exactly, such as "animations/" + name + ".json".
std::optional<std::string> DataFolder::Read(std::string_view relativePath) const {
  if (auto it = changes_.find(relativePath); it != changes_.end()) return it->second;
  std::ifstream in(folder_ / relativePath, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The file names without extension of a subfolder, after the changes.
std::vector<std::string> DataFolder::Stems(const std::string& subfolder) const {
  // The set gives a sorted order whatever order the directory lists, and joins files that differ
  // only in extension.
  std::set<std::string> stems;
  // With the error code, a subfolder that cannot be opened lists as empty and does not throw, so
  // changes alone can fill it.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_ / subfolder, error))
    if (entry.is_regular_file()) stems.insert(entry.path().stem().string());
  for (const auto& [path, text] : changes_) {
    const fs::path changed(path);
    // Only files directly in the subfolder count: "scenes/a.json" has the parent "scenes", while
    // "scenes/old/a.json" has "scenes/old" and is passed over.
    if (changed.parent_path() != subfolder) continue;
    if (text) {
      stems.insert(changed.stem().string());
    } else {
      stems.erase(changed.stem().string());
    }
  }
  return {stems.begin(), stems.end()};
}

// An empty scope takes every tree. A template and a scene of the same name both match, and an
// unknown scope gives no trees, so the name counts as lacking.
std::vector<const DataFolder::Tree*> DataFolder::TreesIn(std::string_view scope) const {
  std::vector<const Tree*> trees;
  for (const auto* files : {&templates_, &scenes_})
    for (const auto& [name, tree] : *files)
      if (scope.empty() || name == scope) trees.push_back(&tree);
  return trees;
}

bool DataFolder::TreeHas(const Tree& tree, const DataName& name) {
  const auto has = [&](const eng::ObjectSpec& spec) {
    switch (name.kind) {
      case DataKind::Tag: return spec.tag == name.name;
      case DataKind::ObjectName: return spec.name == name.name;
      // HasName sends only tags, object names and child paths here, so this case is the child
      // path. It is tried from every object in the tree, so a path need not start at a root.
      default: return ChildAt(spec, name.name) != nullptr;
    }
  };
  return std::any_of(tree.roots.begin(), tree.roots.end(),
                     [&](const eng::ObjectSpec* root) { return AnyObject(*root, has); });
}

bool DataFolder::HasName(const DataName& name) const {
  switch (name.kind) {
    case DataKind::Tag:
    case DataKind::ObjectName:
    case DataKind::ChildPath: {
      const auto trees = TreesIn(name.scope);
      return std::any_of(trees.begin(), trees.end(), [&](const Tree* tree) { return TreeHas(*tree, name); });
    }
    case DataKind::AnimatorState:
      return std::any_of(controllers_.begin(), controllers_.end(), [&](const auto& controller) {
        // For a state the scope is the controller's file name; scenes and text resources below
        // ignore the scope.
        return (name.scope.empty() || controller.first == name.scope) && controller.second.contains(name.name);
      });
    case DataKind::Scene: return scenes_.contains(name.name);
    case DataKind::TextResource: return textResources_.contains(name.name);
  }
  return false;
}

std::vector<std::string> CheckDataNames(const DataFolder& data, std::span<const DataName> declared,
                                        std::span<const PendingName> pending) {
  std::vector<std::string> problems = data.problems();
  const auto pendingEntry = [&](const DataName& name) {
    // The scope is not compared, so one pending entry covers a name in every scope. If a tag is
    // declared for scopes A and B and only A holds it, A is reported as held now and B stays
    // silent.
    return std::find_if(pending.begin(), pending.end(),
                        [&](const PendingName& p) { return p.kind == name.kind && p.name == name.name; });
  };
  for (const DataName& name : declared) {
    const bool isPending = pendingEntry(name) != pending.end();
    const bool held = data.HasName(name);
    if (!held && !isPending) problems.push_back(Describe(name) + ": the code looks it up, the data lacks it");
    if (held && isPending)
      problems.push_back(Describe(name) + ": the data holds it now; take it off the not-yet-authored list");
  }
  // Goes the other way, from the pending list to the declarations, to catch entries whose name has
  // left the code.
  for (const PendingName& p : pending) {
    const bool isDeclared = std::any_of(declared.begin(), declared.end(), [&](const DataName& name) {
      return name.kind == p.kind && name.name == p.name;
    });
    if (!isDeclared) {
      problems.push_back(std::string(KindText(p.kind)) + " \"" + std::string(p.name) +
                         "\" is not yet authored but no code declares it");
    }
  }
  return problems;
}

}  // namespace game::content_test
