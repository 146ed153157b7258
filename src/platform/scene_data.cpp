#include "platform/scene_data.h"

#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/world.h"

namespace eng {
namespace {

using Json = nlohmann::ordered_json;
constexpr int kMaxTemplateDepth = 16;

bool ReadVec(const Json& v, Vec3& out, std::string& error, bool scalarAllowed) {
  if (scalarAllowed && v.is_number()) {
    float s = v.get<float>();
    out = {s, s, s};
    return true;
  }
  if (!v.is_array() || v.size() < 2 || v.size() > 3) {
    error = "expected [x, y] or [x, y, z]";
    return false;
  }
  float n[3] = {0, 0, scalarAllowed ? 1.0f : 0.0f};
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) {
      error = "expected a number in a vector";
      return false;
    }
    n[i] = v[i].get<float>();
  }
  out = {n[0], n[1], n[2]};
  return true;
}

bool ParseJsonText(const std::string& text, Json& out, std::string& error) {
  out = Json::parse(text, nullptr, false);
  if (out.is_discarded()) {
    error = "not valid JSON";
    return false;
  }
  return true;
}

}  // namespace

bool SceneData::IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return name.find("..") == std::string_view::npos;
}

bool SceneData::ParseObject(const Json& entry, ObjectSpec& out, std::string& error, int depth) {
  if (!entry.is_object()) {
    error = "an object entry must be a JSON object";
    return false;
  }
  if (entry.contains("template")) {
    if (depth > kMaxTemplateDepth) {
      error = "templates nest too deep";
      return false;
    }
    if (!entry["template"].is_string()) {
      error = "template must name a template";
      return false;
    }
    const ObjectSpec* base = Template(entry["template"].get<std::string>());
    if (!base) {
      error = "unknown template " + entry["template"].get<std::string>();
      return false;
    }
    out = *base;
  }
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    if (key == "template") continue;
    if (key == "name" || key == "tag") {
      if (!v.is_string()) {
        error = key + " must be a string";
        return false;
      }
      (key == "name" ? out.name : out.tag) = v.get<std::string>();
    } else if (key == "active") {
      if (!v.is_boolean()) {
        error = "active must be true or false";
        return false;
      }
      out.active = v.get<bool>();
    } else if (key == "position") {
      if (!ReadVec(v, out.position, error, false)) return false;
    } else if (key == "scale") {
      if (!ReadVec(v, out.scale, error, true)) return false;
    } else if (key == "components") {
      if (!v.is_array()) {
        error = "components must be a list";
        return false;
      }
      for (auto& c : v) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
          error = "a component needs a type";
          return false;
        }
        ComponentSpec spec;
        spec.type = ComponentRegistry::Global().Find(c["type"].get<std::string>());
        if (!spec.type) {
          error = "unknown component type " + c["type"].get<std::string>();
          return false;
        }
        for (auto f = c.begin(); f != c.end(); ++f) {
          if (f.key() == "type") continue;
          if (!spec.type->FindField(f.key())) {
            error = spec.type->name + " has no field " + f.key();
            return false;
          }
          spec.fields[f.key()] = f.value();
        }
        out.components.push_back(std::move(spec));
      }
    } else if (key == "children") {
      std::vector<ObjectSpec> children;
      if (!ParseObjects(v, children, error, depth + 1)) return false;
      for (auto& child : children) out.children.push_back(std::move(child));
    } else {
      error = "unknown key " + key + " in an object entry";
      return false;
    }
  }
  if (out.name.empty()) {
    error = "an object entry needs a name";
    return false;
  }
  return true;
}

bool SceneData::ParseObjects(const Json& list, std::vector<ObjectSpec>& out, std::string& error, int depth) {
  if (!list.is_array()) {
    error = "expected a list of objects";
    return false;
  }
  for (auto& entry : list) {
    ObjectSpec spec;
    if (!ParseObject(entry, spec, error, depth)) {
      if (entry.is_object() && entry.contains("name") && entry["name"].is_string())
        error = entry["name"].get<std::string>() + ": " + error;
      return false;
    }
    out.push_back(std::move(spec));
  }
  return true;
}

const std::vector<ObjectSpec>* SceneData::Scene(std::string_view name) {
  if (auto it = scenes_.find(name); it != scenes_.end()) return it->second.get();
  if (!IsSafeName(name)) {
    LogError("refused scene name " + std::string(name));
    return nullptr;
  }
  auto text = world_.ReadData("scenes/" + std::string(name) + ".json");
  if (!text) {
    LogError("no scene named " + std::string(name));
    return nullptr;
  }
  Json doc;
  std::string error;
  auto specs = std::make_shared<std::vector<ObjectSpec>>();
  if (!ParseJsonText(*text, doc, error) || !doc.is_object() || !doc.contains("objects") ||
      !ParseObjects(doc["objects"], *specs, error)) {
    LogError("scene " + std::string(name) + " is bad: " + (error.empty() ? "it needs an \"objects\" list" : error));
    return nullptr;
  }
  scenes_.emplace(std::string(name), specs);
  return specs.get();
}

const ObjectSpec* SceneData::Template(std::string_view name) {
  if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
  if (!IsSafeName(name)) {
    LogError("refused template name " + std::string(name));
    return nullptr;
  }
  auto text = world_.ReadData("templates/" + std::string(name) + ".json");
  if (!text) {
    LogError("no template named " + std::string(name));
    return nullptr;
  }
  Json doc;
  std::string error;
  auto spec = std::make_shared<ObjectSpec>();
  if (!ParseJsonText(*text, doc, error) || !ParseObject(doc, *spec, error, 1)) {
    LogError("template " + std::string(name) + " is bad: " + error);
    return nullptr;
  }
  templates_.emplace(std::string(name), spec);
  return spec.get();
}

std::vector<GameObject*> SceneData::Build(const std::vector<const ObjectSpec*>& specs, GameObject* parent, std::string& error) {
  std::vector<GameObject*> roots;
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
    for (auto it = spec->fields.begin(); it != spec->fields.end(); ++it) {
      std::string fieldError;
      const FieldDesc* field = spec->type->FindField(it.key());
      if (!field->set(*component, it.value(), ctx, fieldError)) {
        error = component->object().name() + "/" + spec->type->name + "." + it.key() + ": " + fieldError;
        break;
      }
    }
    if (!error.empty()) break;
  }
  if (!error.empty()) {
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
