/*
 * Turns scene and template JSON into object specs and specs into live objects. Scene and
 * LoadTemplate read a file, let a SpecReader walk it and cache the result once the whole file is
 * good; a template named inside an entry leads from the reader back into LoadTemplate, with
 * loading_ tracking the templates still being read. Build is the second stage: it creates the
 * whole object tree first and sets component fields afterwards, so that a field can refer to any
 * object of the batch. Errors travel up as text with file and place, and the first one stops the
 * work.
 */
#include "platform/scene_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/storage/text_safety.h"
#include "platform/world.h"

namespace eng {
namespace {

std::string Quoted(std::string_view text) { return "\"" + PrintableForLog(text) + "\""; }

// Leaves out untouched on failure, so a caller's default survives until it reports the error.
bool ReadFloat(const Json& v, float& out) {
  if (!v.is_number()) return false;
  const double value = v.get<double>();
  // The range is tested in double, before narrowing: 1e39 is finite as a double but too large for
  // a float, and converting it would be undefined.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(value);
  return true;
}

// Levels in the spec's tree, counting itself: 1 for an object without children, 2 with children
// that have none.
int Height(const ObjectSpec& spec) {
  int below = 0;
  for (const ObjectSpec& child : spec.children) below = std::max(below, Height(child));
  return below + 1;
}

// The include path for the error message: with A and B loading and A named again, it gives "A -> B
// -> A".
std::string Chain(const std::vector<std::string>& loading, std::string_view last) {
  std::string chain;
  for (const std::string& name : loading) chain += PrintableForLog(name) + " -> ";
  return chain + PrintableForLog(last);
}

}  // namespace

// Reads the object entries of one parsed file; the first error names the file and the place.
class SpecReader {
 public:
  SpecReader(SceneData& data, std::string file, const Json& document, const JsonPlaces& places)
      : data_(data), file_(std::move(file)), document_(document), places_(places) {}

  // "templates/Node.json: line 3, column 9: why", naming the file where the fault is, which may
  // be a template this file includes.
  std::string error;

  // Keeps the first error, which is the innermost, and returns false so that callers can fail and
  // report in one statement.
  bool Fail(const Json& at, const std::string& message) {
    if (error.empty()) error = Place(at) + ": " + message;
    return false;
  }

  // Appends to out rather than replacing it, so an entry's children come after those its template
  // brought.
  bool Objects(const Json& list, std::vector<ObjectSpec>& out, int depth) {
    if (!list.is_array()) return Fail(list, "expected a list of objects");
    for (const Json& entry : list) {
      ObjectSpec spec;
      if (!Object(entry, spec, depth)) return false;
      out.push_back(std::move(spec));
    }
    return true;
  }

  // `depth` is the entry's nesting in the whole tree, 1 for a root.
  bool Object(const Json& entry, ObjectSpec& out, int depth) {
    if (!entry.is_object()) return Fail(entry, "an object entry must be a JSON object");
    // Tested before going into children, so this also bounds the recursion of the reader and of
    // Height.
    if (depth > kMaxObjectDepth) return Fail(entry, "objects nest deeper than " + std::to_string(kMaxObjectDepth));
    // The template goes first because Include overwrites the whole of out. The entry's own keys
    // then replace its name, tag, active, position and scale, while components and children are
    // added to the template's.
    if (const auto base = entry.find("template"); base != entry.end() && !Include(*base, out, depth)) return false;
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      const std::string& key = it.key();
      const Json& v = it.value();
      if (key == "template") continue;
      if (key == "name" || key == "tag") {
        if (!v.is_string()) return Fail(v, key + " must be a string");
        (key == "name" ? out.name : out.tag) = v.get<std::string>();
      } else if (key == "active") {
        if (!v.is_boolean()) return Fail(v, "active must be true or false");
        out.active = v.get<bool>();
      } else if (key == "position") {
        if (!Vector(v, out.position, false)) return false;
      } else if (key == "scale") {
        if (!Vector(v, out.scale, true)) return false;
      } else if (key == "components") {
        if (!Components(v, out.components)) return false;
      } else if (key == "children") {
        if (!Objects(v, out.children, depth + 1)) return false;
      } else {
        return Fail(v, "unknown key " + Quoted(key) + " in an object entry");
      }
    }
    // Checked after the loop, since the name may come from the template or from any position among
    // the keys.
    if (out.name.empty()) return Fail(entry, "an object entry needs a name");
    return true;
  }

 private:
  // Falls back to the file name alone when no position is known for the value.
  std::string Place(const Json& at) const {
    const std::string place = places_.Of(document_, at);
    return place.empty() ? file_ : file_ + ": " + place;
  }

  bool Include(const Json& name, ObjectSpec& out, int depth) {
    if (!name.is_string()) return Fail(name, "template must name a template");
    const std::string& templateName = name.get_ref<const std::string&>();
    // A template enters the cache only after it is read, so without this test a cycle would
    // recurse through LoadTemplate without end.
    if (std::find(data_.loading_.begin(), data_.loading_.end(), templateName) != data_.loading_.end())
      return Fail(name, "the template " + Quoted(templateName) + " includes itself: " + Chain(data_.loading_, templateName));
    std::string inner;
    bool absent = false;
    const ObjectSpec* base = data_.LoadTemplate(templateName, inner, absent);
    // A refused or missing name is the fault of the entry that names it, so the error gets this
    // file's place. A fault within the template already carries its own.
    if (absent) return Fail(name, inner);
    if (!base) {
      // The refusal names the included file and the place there.
      if (error.empty()) error = inner;
      return false;
    }
    // The template was read as if its root were at depth 1, so its depth is checked again where it
    // lands: at depth 3, a template of height 4 reaches down to 3 - 1 + 4 = 6.
    if (depth - 1 + Height(*base) > kMaxObjectDepth)
      return Fail(name, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " with the template " +
                            Quoted(templateName));
    // Copied, so the entry's own keys change this object and not the cached template.
    out = *base;
    return true;
  }

  bool Vector(const Json& v, Vec3& out, bool scalarAllowed) {
    // A left-out z is 0 for a position and 1 for a scale. It is not taken from the template: [4,
    // 5] over a template position of [1, 2, 3] gives z 0.
    float n[3] = {0, 0, scalarAllowed ? 1.0f : 0.0f};
    // A single number scales evenly: 2 becomes (2, 2, 2). Positions do not accept this form.
    if (scalarAllowed && v.is_number()) {
      if (!ReadFloat(v, n[0])) return Fail(v, "expected a number within the float range");
      out = {n[0], n[0], n[0]};
      return true;
    }
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return Fail(v, "expected [x, y] or [x, y, z]");
    for (std::size_t i = 0; i < v.size(); ++i)
      if (!ReadFloat(v[i], n[i])) return Fail(v[i], "expected a number within the float range");
    out = {n[0], n[1], n[2]};
    return true;
  }

  // Appends a spec for each entry, even when the template already brought a component of the same
  // type. Field names are checked here, but values are kept as JSON until Build sets them.
  bool Components(const Json& list, std::vector<ComponentSpec>& out) {
    if (!list.is_array()) return Fail(list, "components must be a list");
    for (const Json& c : list) {
      if (!c.is_object()) return Fail(c, "a component must be a JSON object");
      const auto type = c.find("type");
      if (type == c.end() || !type->is_string()) return Fail(c, "a component needs a type");
      ComponentSpec spec;
      spec.type = ComponentRegistry::Global().Find(type->get_ref<const std::string&>());
      if (!spec.type) return Fail(*type, "unknown component type " + Quoted(type->get_ref<const std::string&>()));
      for (auto f = c.begin(); f != c.end(); ++f) {
        if (f.key() == "type") continue;
        if (!spec.type->FindField(f.key()))
          return Fail(f.value(), spec.type->name + " has no field " + Quoted(f.key()));
        spec.fields[f.key()] = f.value();
        // Runs parallel to fields: both follow the key order of c without "type", and Build pairs
        // them by index.
        spec.fieldPlaces.push_back(Place(f.value()));
      }
      out.push_back(std::move(spec));
    }
    return true;
  }

  SceneData& data_;
  std::string file_;
  const Json& document_;
  const JsonPlaces& places_;
};

// The name becomes part of a file path, so separators are refused along with a leading dot and
// "..": "level-1.b" passes, while "a/b", ".x" and "a..b" do not.
bool SceneData::IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return name.find("..") == std::string_view::npos;
}

// The returned list belongs to scenes_. A failure is not cached, so the next call reads the file
// and logs again.
const std::vector<ObjectSpec>* SceneData::Scene(std::string_view name) {
  if (auto it = scenes_.find(name); it != scenes_.end()) return it->second.get();
  if (!IsSafeName(name)) {
    LogError("refused scene name " + Quoted(name));
    return nullptr;
  }
  const std::string file = "scenes/" + std::string(name) + ".json";
  auto text = world_.ReadData(file);
  if (!text) {
    LogError("no scene named " + std::string(name));
    return nullptr;
  }
  Json document;
  JsonPlaces places;
  std::string error;
  auto specs = std::make_shared<std::vector<ObjectSpec>>();
  if (!ParseJson(*text, document, error, &places)) {
    error = file + ": " + error;
  } else {
    SpecReader reader(*this, file, document, places);
    if (!document.is_object()) {
      reader.Fail(document, "a scene must be a JSON object");
    } else if (const auto objects = document.find("objects"); objects == document.end()) {
      reader.Fail(document, "a scene needs an \"objects\" list");
    } else {
      reader.Objects(*objects, *specs, 1);
    }
    // The results of Fail and Objects are ignored above because any failure leaves its text in the
    // reader.
    error = reader.error;
  }
  if (!error.empty()) {
    LogError("scene " + std::string(name) + " is bad: " + error);
    return nullptr;
  }
  scenes_.emplace(std::string(name), specs);
  return specs.get();
}

const ObjectSpec* SceneData::Template(std::string_view name) {
  std::string error;
  bool absent = false;
  const ObjectSpec* spec = LoadTemplate(name, error, absent);
  if (!spec) LogError(absent ? error : "template " + std::string(name) + " is bad: " + error);
  return spec;
}

// Shared by Template, which logs the failure, and Include, which puts it into the error of the
// including file; hence it logs nothing itself. absent tells a refused or missing name from a file
// with bad content.
const ObjectSpec* SceneData::LoadTemplate(std::string_view name, std::string& error, bool& absent) {
  if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
  absent = true;
  if (!IsSafeName(name)) {
    error = "refused template name " + Quoted(name);
    return nullptr;
  }
  const std::string file = "templates/" + std::string(name) + ".json";
  auto text = world_.ReadData(file);
  if (!text) {
    error = "no template named " + std::string(name);
    return nullptr;
  }
  absent = false;
  Json document;
  JsonPlaces places;
  if (!ParseJson(*text, document, error, &places)) {
    error = file + ": " + error;
    return nullptr;
  }
  auto spec = std::make_shared<ObjectSpec>();
  // On loading_ exactly while the entry is read, and taken off on failure too; a name left behind
  // would make a later include of it look like a cycle.
  loading_.emplace_back(name);
  SpecReader reader(*this, file, document, places);
  const bool read = reader.Object(document, *spec, 1);
  loading_.pop_back();
  if (!read) {
    error = reader.error;
    return nullptr;
  }
  templates_.emplace(std::string(name), spec);
  return spec.get();
}

// error must be empty on entry, since text left in it counts as a failure and discards the new
// objects. An empty result alone does not mean failure, as empty specs give one too.
std::vector<GameObject*> SceneData::Build(const std::vector<const ObjectSpec*>& specs, GameObject* parent, std::string& error) {
  std::vector<GameObject*> roots;
  // Holds pointers into the specs, which must therefore stay alive and unmoved until the fields
  // are set.
  std::vector<std::pair<Component*, const ComponentSpec*>> pending;

  auto create = [&](auto& self, const ObjectSpec& spec, GameObject* under) -> GameObject* {
    GameObject* o = world_.NewObject(spec.name, under);
    o->inBatch_ = true;
    o->tag_ = spec.tag;
    o->activeSelf_ = spec.active;
    o->localPosition_ = spec.position;
    o->localScale_ = spec.scale;
    for (auto& c : spec.components) {
      Component* comp = o->Attach(c.type->make(), *c.type);
      pending.emplace_back(comp, &c);
    }
    for (auto& child : spec.children) self(self, child, o);
    return o;
  };
  for (const ObjectSpec* spec : specs) roots.push_back(create(create, *spec, parent));

  FieldContext ctx;
  // Paths start at a root of this batch: "A/B/C" looks for "B/C" below a root named A. If that
  // root lacks it, the next root of the same name is tried.
  ctx.resolve = [&roots](std::string_view path) -> GameObject* {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* r : roots) {
      if (r->name() != first) continue;
      if (slash == std::string_view::npos) return r;
      if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
  };
  for (auto& [component, spec] : pending) {
    std::size_t index = 0;
    for (auto it = spec->fields.begin(); it != spec->fields.end(); ++it, ++index) {
      std::string fieldError;
      // Not tested for null, because Components has already refused fields that the type does not
      // have.
      const FieldDesc* field = spec->type->FindField(it.key());
      if (!field->set(*component, it.value(), ctx, fieldError)) {
        const std::string place = index < spec->fieldPlaces.size() ? spec->fieldPlaces[index] + ": " : "";
        error = place + PrintableForLog(component->object().name()) + "/" + spec->type->name + "." + it.key() +
                ": " + fieldError;
        break;
      }
    }
    if (!error.empty()) break;
  }
  if (!error.empty()) {
    // A failed build leaves no half-made objects behind. Each root is taken out of its parent's
    // child list before its release, so the parent keeps no pointer to it.
    for (GameObject* r : roots) {
      if (r->parent_) std::erase(r->parent_->children_, r);
      r->parent_ = nullptr;
      world_.ReleaseObject(*r);
    }
    world_.CompactLists();
    return {};
  }
  return roots;
}

}  // namespace eng
