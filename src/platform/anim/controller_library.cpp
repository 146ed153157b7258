/*
 * Looks up parsed animation controllers by name, reading and parsing the JSON file the first time
 * a name is asked for and answering from the map afterwards.
 */
#include "platform/anim/controller_library.h"

#include "platform/anim/controller_parser.h"
#include "platform/log.h"
#include "platform/scene_data.h"
#include "platform/storage/text_safety.h"
#include "platform/world.h"

namespace eng {
namespace {

std::shared_ptr<const AnimationController> Load(World& world, const std::string& name) {
  // The name becomes part of a file path below, so it is checked before any read.
  if (!SceneData::IsSafeName(name)) {
    LogError("refused animation controller name \"" + PrintableForLog(name) + "\"");
    return nullptr;
  }
  auto text = world.ReadData("animations/" + name + ".json");
  if (!text) {
    LogError("no animation controller named " + name);
    return nullptr;
  }
  Json document;
  JsonPlaces places;
  std::string error;
  auto controller = std::make_shared<AnimationController>();
  if (!ParseJson(*text, document, error, &places) || !ParseController(document, *controller, error, &places)) {
    LogError("animation controller " + name + " is bad: animations/" + name + ".json: " + error);
    return nullptr;
  }
  return controller;
}

}  // namespace

std::shared_ptr<const AnimationController> ControllerLibrary::Get(World& world, std::string_view name) {
  auto it = loaded_.find(name);
  if (it != loaded_.end()) return it->second;
  std::string key(name);
  auto controller = Load(world, key);
  // A null result is stored too, so a name that failed to load gives null from the map later, with
  // no second read or log line.
  loaded_.emplace(std::move(key), controller);
  return controller;
}

}  // namespace eng
