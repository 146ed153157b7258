/*
 * Turns stage plans into the JSON text the game loads, and reads the chapters file that gives
 * classic stages their look. A classic scene is built from copies of a registry entry and node
 * templates, patched by finding children by name and components by type. Those searches give
 * nullptr when nothing matches, and the caller then leaves that patch out without an error.
 * Challenge levels go through the game's own level writer instead, and their texts are gathered
 * into one resource. Both writers end in the same JSON layout step.
 */
#include "stage_writers.h"

#include <cctype>

#include "core/data_names.h"
#include "core/level_writer.h"
#include "json_layout.h"
#include "platform/component_type.h"

namespace stage_maker {
namespace {

// Takes "#1a2B3c" but not a colour with alpha digits, because Recolour appends those itself. The
// cast matters: isxdigit is undefined for negative char values.
bool IsRgb(const std::string& colour) {
  if (colour.size() != 7 || colour[0] != '#') return false;
  for (std::size_t i = 1; i < colour.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(colour[i]))) return false;
  return true;
}

// The child entry at a path of names ("NodeNo1/Ring"), or nullptr.
eng::Json* ChildAt(eng::Json& entry, std::string_view path) {
  // Each round takes one name off the front. For "NodeNo1/Ring" the first looks for "NodeNo1" and
  // leaves "Ring"; the second finds no slash, takes the rest as the name and empties the path. An
  // empty path gives the entry itself, and among children of the same name the last one wins.
  eng::Json* at = &entry;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    eng::Json* next = nullptr;
    if (at->contains("children"))
      for (eng::Json& child : (*at)["children"])
        if (child.value("name", "") == name) next = &child;
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

// Gives the first component of the type. The pointer leads into `entry`, so use it before
// components are added or removed.
eng::Json* ComponentOf(eng::Json& entry, std::string_view type) {
  if (!entry.contains("components")) return nullptr;
  for (eng::Json& component : entry["components"])
    if (component.value("type", "") == type) return &component;
  return nullptr;
}

// Keeps the alpha digits of the colour it replaces.
void Recolour(eng::Json& entry, std::string_view path, const std::string& rgb) {
  eng::Json* child = ChildAt(entry, path);
  eng::Json* shape = child ? ComponentOf(*child, "ShapeRenderer") : nullptr;
  if (!shape || !(*shape)["color"].is_string()) return;
  // With "#FFFFFF80" as the old colour and "#102030" as the new one, the result is "#10203080". An
  // old colour of seven characters has no alpha to keep.
  const std::string old = (*shape)["color"].get<std::string>();
  (*shape)["color"] = rgb + (old.size() == 9 ? old.substr(7) : "");
}

// Object paths inside the template start with its root's name; the copy is renamed.
void RenameRoot(eng::Json& entry, const std::string& from, const std::string& to) {
  if (entry.contains("components")) {
    for (eng::Json& component : entry["components"]) {
      // The registry tells which fields hold object paths. An ordinary string that happens to
      // equal the root's name must stay as it is, and a component of an unknown type is left
      // alone.
      const eng::ComponentType* type = eng::ComponentRegistry::Global().Find(component.value("type", ""));
      if (!type) continue;
      for (auto it = component.begin(); it != component.end(); ++it) {
        const eng::FieldDesc* field = type->FindField(it.key());
        const bool isPath = field && (field->kind == eng::FieldKind::Object || field->kind == eng::FieldKind::ComponentOf);
        if (!isPath || !it.value().is_string()) continue;
        const std::string path = it.value().get<std::string>();
        // The slash in the test keeps longer names apart: renaming "Node" to "Node03" turns
        // "Node/Ring" into "Node03/Ring" but leaves "NodeNo1/Ring" untouched.
        if (path == from || path.rfind(from + "/", 0) == 0) it.value() = to + path.substr(from.size());
      }
    }
  }
  if (entry.contains("children"))
    for (eng::Json& child : entry["children"]) RenameRoot(child, from, to);
}

// Nodes and the pieces beside them share the nodes' depth: anchors pull in 3-D.
eng::Json Position(eng::Vec2 at) { return {ShortFloat(at.x), ShortFloat(at.y), -1}; }

eng::Json NodeEntry(const StageNode& node, const std::string& name, const ChapterLook& look, const eng::Json& nodeTemplate) {
  eng::Json copy = nodeTemplate;
  // Must run while the copy still carries the template's name, which is the prefix to be replaced.
  RenameRoot(copy, copy.value("name", ""), name);
  for (const auto& [path, rgb] : look.colours) Recolour(copy, path, rgb);
  // The pointer leads into `copy`, so the note and records have to be written before the copy's
  // keys are moved into `entry` below.
  eng::Json* sound = node.oneUse ? ChildAt(copy, game::paths::kNodeNo1) : &copy;
  if (eng::Json* record = sound ? ComponentOf(*sound, "NewTouch") : nullptr) {
    eng::Json times = eng::Json::array();
    for (float t : node.rightTimes) times.push_back(ShortFloat(t));
    (*record)["rightTimes"] = std::move(times);
    (*record)["rightNodeNum"] = node.rightNum;
  }
  if (eng::Json* source = sound ? ComponentOf(*sound, "AudioSource") : nullptr) (*source)["clip"] = node.note;
  // Name, tag and position lead, as in hand-written scenes.
  eng::Json entry = eng::Json::object();
  entry["name"] = name;
  if (copy.contains("tag")) entry["tag"] = copy["tag"];
  // A movable node is placed at its start; its right place then shows in the scene only through an
  // anchor, if the plan has them.
  const eng::Vec2 at = node.start.value_or(node.at);
  entry["position"] = Position(at);
  // Keys set above are kept, so the template's own name and position do not come back. Its scale
  // is dropped.
  for (auto it = copy.begin(); it != copy.end(); ++it)
    if (!entry.contains(it.key()) && it.key() != "scale") entry[it.key()] = it.value();
  if (node.start) entry["components"].push_back({{"type", "ExtendCanMove"}, {"preWave", kGhostRippleTemplate}});
  return entry;
}

// Names the template instead of copying it, unlike NodeEntry, as nothing inside these objects
// changes from stage to stage.
eng::Json PlacedTemplate(const char* name, const std::string& objectName, eng::Vec2 at) {
  eng::Json entry = eng::Json::object();
  entry["template"] = name;
  entry["name"] = objectName;
  entry["position"] = Position(at);
  return entry;
}

// Pads to at least two digits: 3 gives "03", 12 gives "12" and 100 stays "100".
std::string TwoDigits(std::size_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::optional<std::map<std::string, ChapterLook>> ReadChapters(std::string_view text, std::string& error) {
  eng::Json doc;
  if (!eng::ParseJson(text, doc, error)) return std::nullopt;
  // The object test comes first because the lookups by key after it need an object.
  if (!doc.is_object() || !doc["roles"].is_object() || !doc["chapters"].is_object()) {
    error = "expected {\"roles\": {...}, \"chapters\": {...}}";
    return std::nullopt;
  }
  std::map<std::string, ChapterLook> chapters;
  // The first faulty chapter ends the reading, and the chapters gathered before it are not
  // returned.
  for (auto chapter = doc["chapters"].begin(); chapter != doc["chapters"].end(); ++chapter) {
    const eng::Json& entry = chapter.value();
    ChapterLook look;
    if (!entry.is_object() || !entry["dressing"].is_string()) {
      error = chapter.key() + ": needs a \"dressing\" template";
      return std::nullopt;
    }
    look.dressing = entry["dressing"].get<std::string>();
    for (auto role = doc["roles"].begin(); role != doc["roles"].end(); ++role) {
      // A role the chapter leaves out becomes a null value and fails the string test, so each
      // chapter has to give a colour for every role.
      const eng::Json& colour = entry.contains(role.key()) ? entry[role.key()] : eng::Json();
      if (!colour.is_string() || !IsRgb(colour.get<std::string>())) {
        error = chapter.key() + "." + role.key() + ": expected a colour \"#RRGGBB\"";
        return std::nullopt;
      }
      if (!role.value().is_array()) {
        error = "roles." + role.key() + ": expected a list of child paths";
        return std::nullopt;
      }
      // Turns role to paths into path to colour, the form NodeEntry needs. A path listed under two
      // roles takes the colour of the role read last.
      for (const eng::Json& path : role.value())
        if (path.is_string()) look.colours[path.get<std::string>()] = colour.get<std::string>();
    }
    chapters[chapter.key()] = std::move(look);
  }
  return chapters;
}

std::string WriteStageScene(const StagePlan& plan, const ChapterLook& look, const eng::Json& registryEntry,
                            const eng::Json& nodeTemplate, const eng::Json& oneUseTemplate) {
  eng::Json registry = registryEntry;
  if (eng::Json* settings = ComponentOf(registry, "SceneSeting")) {
    (*settings)["WaveSpeed"] = ShortFloat(plan.waveSpeed);
    (*settings)["preferPoint"] = {ShortFloat(plan.answer.x), ShortFloat(plan.answer.y), 0};
    (*settings)["SceneDegree"] = plan.degree;
  }
  eng::Json objects = eng::Json::array();
  objects.push_back(std::move(registry));
  objects.push_back({{"template", look.dressing}});
  for (std::size_t i = 0; i < plan.nodes.size(); ++i) {
    const StageNode& node = plan.nodes[i];
    const std::string name = "Node" + TwoDigits(i + 1);
    objects.push_back(NodeEntry(node, name, look, node.oneUse ? oneUseTemplate : nodeTemplate));
    // The first node is "Node01" and its anchor "Node01Anchor". The anchor stands at the right
    // place while the node itself waits at its start.
    if (node.start && plan.anchors) objects.push_back(PlacedTemplate(kAnchorTemplate, AnchorNameOf(name), node.at));
  }
  if (plan.reflector) objects.push_back(PlacedTemplate(kReflectorTemplate, "Reflector01", *plan.reflector));
  for (std::size_t i = 0; i < plan.mufflers.size(); ++i)
    objects.push_back(PlacedTemplate(kMufflerTemplate, "Muffler" + TwoDigits(i + 1), plan.mufflers[i]));
  eng::Json scene = eng::Json::object();
  scene["objects"] = std::move(objects);
  return LayoutJson(scene);
}

// Carries over each node's place, note and expected hits, plus the answer point and degree.
// Starts, anchors, mufflers, the reflector and the ripple speed in a plan have no effect here.
std::string WriteChallengeLevels(const std::vector<std::pair<std::string, StagePlan>>& levels) {
  eng::Json resource = eng::Json::object();
  for (const auto& [key, plan] : levels) {
    std::vector<game::LightOut> lights;
    for (const StageNode& node : plan.nodes) {
      game::LightOut light;
      light.x = node.at.x;
      light.y = node.at.y;
      light.note = node.note;
      light.kind = game::NodeKind::Sound;
      light.hits = game::LightOut::Hits{node.rightTimes, node.rightNum};
      lights.push_back(std::move(light));
    }
    game::AnswerOut answer;
    answer.x = plan.answer.x;
    answer.y = plan.answer.y;
    answer.degree = plan.degree;
    // The writer puts its level under "stage1"; that part is lifted out and stored under the
    // level's key, such as "h001". A text that does not parse adds no entry.
    eng::Json text;
    std::string error;
    // The writer's own text, read back so the levels sit side by side in one resource.
    if (eng::ParseJson(game::WriteLevelText(lights, answer), text, error)) resource[key] = text["stage1"];
  }
  return LayoutJson(resource);
}

}  // namespace stage_maker
