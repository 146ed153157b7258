#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math.h"

namespace eng {

class ComponentType;
class GameObject;
class World;

struct ComponentSpec {
  const ComponentType* type = nullptr;
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
};

// One object entry of a scene or template file, checked against the component registry.
struct ObjectSpec {
  std::string name;
  std::string tag = "Untagged";
  bool active = true;
  Vec3 position;
  Vec3 scale{1, 1, 1};
  std::vector<ComponentSpec> components;
  std::vector<ObjectSpec> children;
};

// Scene and template files from the data folder, parsed and checked once, then built.
class SceneData {
 public:
  explicit SceneData(World& world) : world_(world) {}

  // nullptr (logged once per call) when the file is missing or bad.
  const std::vector<ObjectSpec>* Scene(std::string_view name);
  const ObjectSpec* Template(std::string_view name);

  // Parses an object list; nested {"template": name} entries are expanded.
  bool ParseObjects(const nlohmann::ordered_json& list, std::vector<ObjectSpec>& out, std::string& error, int depth = 0);
  bool ParseObject(const nlohmann::ordered_json& entry, ObjectSpec& out, std::string& error, int depth = 0);

  // Creates the objects and sets their fields without running any hook. On failure nothing is
  // left in the world and `error` says why.
  std::vector<GameObject*> Build(const std::vector<const ObjectSpec*>& specs, GameObject* parent, std::string& error);

  static bool IsSafeName(std::string_view name);

 private:
  World& world_;
  std::map<std::string, std::shared_ptr<std::vector<ObjectSpec>>, std::less<>> scenes_;
  std::map<std::string, std::shared_ptr<ObjectSpec>, std::less<>> templates_;
};

}  // namespace eng
