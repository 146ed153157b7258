#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"
#include "platform/math.h"

namespace eng {

class ComponentType;
class GameObject;
class World;

struct ComponentSpec {
  const ComponentType* type = nullptr;
  Json fields = Json::object();
  // For each field, in order: its file and place ("templates/Node.json: line 4, column 12"),
  // so a value refused while building names where it was written.
  std::vector<std::string> fieldPlaces;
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

// Objects nest at most this deep, templates they include counted in: a tree deeper than the
// JSON reader's own limit could not have been written in one file either.
inline constexpr int kMaxObjectDepth = kMaxJsonDepth / 2;

// Scene and template files from the data folder, parsed strictly and checked once, then built.
// A refusal is one log line naming the file, the line and column and the reason.
class SceneData {
 public:
  explicit SceneData(World& world) : world_(world) {}

  // nullptr (logged once per call) when the file is missing or bad.
  const std::vector<ObjectSpec>* Scene(std::string_view name);
  const ObjectSpec* Template(std::string_view name);

  // Creates the objects and sets their fields without running any hook. On failure nothing is
  // left in the world and `error` says why.
  std::vector<GameObject*> Build(const std::vector<const ObjectSpec*>& specs, GameObject* parent, std::string& error);

  static bool IsSafeName(std::string_view name);

 private:
  friend class SpecReader;
  // The template parsed and cached, or nullptr with the reason in `error` (not logged);
  // `absent` tells a name that is refused or has no file from a file that is bad.
  const ObjectSpec* LoadTemplate(std::string_view name, std::string& error, bool& absent);

  World& world_;
  std::map<std::string, std::shared_ptr<std::vector<ObjectSpec>>, std::less<>> scenes_;
  std::map<std::string, std::shared_ptr<ObjectSpec>, std::less<>> templates_;
  std::vector<std::string> loading_;  // templates being parsed, outermost first
};

}  // namespace eng
