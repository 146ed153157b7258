#pragma once
#include <map>
#include <string>

#include "platform/world.h"

namespace eng::test {

// Scene and template files held in memory, so a test shows its own data beside its checks.
struct MemoryData {
  std::map<std::string, std::string, std::less<>> files;

  void Install(World& world) {
    world.SetDataReader([this](std::string_view path) -> std::optional<std::string> {
      auto it = files.find(path);
      if (it == files.end()) return std::nullopt;
      return it->second;
    });
  }
  void Scene(const std::string& name, const std::string& objectsJson) {
    files["scenes/" + name + ".json"] = "{\"objects\": " + objectsJson + "}";
  }
  void Template(const std::string& name, const std::string& entryJson) { files["templates/" + name + ".json"] = entryJson; }
};

}  // namespace eng::test
