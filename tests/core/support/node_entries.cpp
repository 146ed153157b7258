/*
 * Turns node specs into the JSON scene entries that a stage is built from. An entry has one of two
 * shapes: a flat object with its components on the root when layers is 0, or a root with the
 * animator above a nested chain of layer objects and a parallel chain of shadows. The kind picks
 * the tag and the main component in both shapes. Entries name the animator and ripple templates
 * without defining them, so a stage also needs AddNodeData and the harness's "Ripple" template.
 */
#include "support/node_entries.h"

#include "platform/json/json.h"

namespace game {

namespace core_test {
namespace {

using eng::Json;

const char* TagOf(Kind kind) {
  switch (kind) {
    case Kind::Sound: return "NodeSound";
    case Kind::Reflector: return "NodeReflector";
    case Kind::Weaver: return "NodeWeaver";
    case Kind::Muffler: return "NodeMuffler";
    case Kind::Bad: return "BadNode";
  }
  return "";
}

Json KindComponent(Kind kind) {
  switch (kind) {
    case Kind::Sound: return {{"type", "NodeSound"}};
    case Kind::Reflector: return {{"type", "NodeReflector"}, {"perNodeWave", "Ripple"}, {"perRandWave", "DemoRipple"}};
    case Kind::Weaver: return {{"type", "NodeWeaver"}, {"perNodeWave", "Ripple"}};
    case Kind::Muffler: return {{"type", "NodeMuffler"}};
    case Kind::Bad: return {{"type", "BadNode2"}};
  }
  return {};
}

// Sound, Weaver and Bad all fall to "Normal"; of these, Weaver and Bad carry a descriptor only in
// the layered shape.
const char* DescriptorType(Kind kind) {
  switch (kind) {
    case Kind::Reflector: return "Reflector";
    case Kind::Muffler: return "Muffler";
    default: return "Normal";
  }
}

Json Look(const char* name) { return {{"name", name}, {"components", Json::array({{{"type", "ShapeRenderer"}}})}}; }

Json Collider(bool enabled) { return {{"type", "SphereCollider"}, {"radius", 0.6}, {"enabled", enabled}}; }

// The components a sound node keeps on the object that plays its note.
void AddSoundParts(Json& components, const NodeSpec& node, bool withExpectations) {
  // Without expectations both components are still added, but bare: no hit times, no counts and no
  // clip. Layers below the first use this form.
  Json record = {{"type", "NewTouch"}};
  if (withExpectations) {
    record["rightTimes"] = node.rightTimes;
    record["rightNodeNum"] = node.rightNum;
  }
  components.push_back(record);
  Json source = {{"type", "AudioSource"}};
  if (withExpectations) source["clip"] = node.note;
  components.push_back(source);
}

Json Unlimited(const NodeSpec& node) {
  Json components = Json::array();
  if (node.kind != Kind::Weaver && node.kind != Kind::Bad)
    components.push_back({{"type", "GetNodeUseTime"}, {"useTime", 0}, {"nodeType", DescriptorType(node.kind)}});
  components.push_back(Collider(true));
  components.push_back(KindComponent(node.kind));
  if (node.kind == Kind::Sound) AddSoundParts(components, node, true);
  // A Bad node gets a clip but no NewTouch record, so the expected hits of its spec are not
  // written out.
  if (node.kind == Kind::Bad) components.push_back({{"type", "AudioSource"}, {"clip", node.note}});
  components.push_back({{"type", "Animator"}, {"controller", "Node"}});
  if (node.path && node.kind != Kind::Bad) components.push_back({{"type", "AddPath"}});
  if (node.movable) components.push_back({{"type", "ExtendCanMove"}});
  return {{"name", node.name},
          {"tag", TagOf(node.kind)},
          {"components", components},
          {"children", Json::array({Look("NodeNo1"), Look("NodeNo1Shadow")})}};
}

Json Layer(const NodeSpec& node, int layer) {
  // Indexed by layer - 1, so a node can have at most three layers.
  static const char* const kTypes[] = {"UseTime", "UseTime2", "UseTime3"};
  Json components = Json::array({Collider(layer == 1), KindComponent(node.kind), {{"type", "ShapeRenderer"}}});
  Json use = {{"type", kTypes[layer - 1]}};
  std::string path = node.name + "/NodeNo1";
  for (int i = 2; i <= layer; ++i) path += "/NodeNo" + std::to_string(i);
  // Links a layer to the next one down by its path from the node's root. For node "A" with 3
  // layers, layer 2 has the path "A/NodeNo1/NodeNo2" and gets the child
  // "A/NodeNo1/NodeNo2/NodeNo3"; layer 3 gets no "child".
  if (layer < node.layers && layer < 3) use["child"] = path + "/NodeNo" + std::to_string(layer + 1);
  components.push_back(use);
  if (node.kind == Kind::Sound) AddSoundParts(components, node, layer == 1);
  if (layer == 1 && node.path) components.push_back({{"type", "AddPath"}});
  Json entry = {{"name", "NodeNo" + std::to_string(layer)}, {"tag", TagOf(node.kind)}, {"components", components}};
  if (layer < node.layers) entry["children"] = Json::array({Layer(node, layer + 1)});
  return entry;
}

// Nests the same way as Layer, so the shadow of layer 2 sits inside the shadow of layer 1, in a
// branch of its own.
Json Shadows(int layer, int layers) {
  Json entry = Look(("NodeNo" + std::to_string(layer) + "Shadow").c_str());
  if (layer < layers) entry["children"] = Json::array({Shadows(layer + 1, layers)});
  return entry;
}

Json Layered(const NodeSpec& node) {
  // The root has neither tag nor collider here; both sit on the layer objects, and useTime equals
  // the number of layers.
  Json components = Json::array({{{"type", "GetNodeUseTime"}, {"useTime", node.layers}, {"nodeType", DescriptorType(node.kind)}},
                                 {{"type", "Animator"}, {"controller", "Node"}}});
  if (node.movable) components.push_back({{"type", "ExtendCanMove"}});
  return {{"name", node.name}, {"components", components}, {"children", Json::array({Layer(node, 1), Shadows(1, node.layers)})}};
}

Json Vec(eng::Vec3 v) { return Json::array({v.x, v.y, v.z}); }

}  // namespace

NodeSpec Note(std::string name, eng::Vec3 at, std::vector<float> rightTimes, std::vector<int> rightNum, int layers,
              std::string note) {
  NodeSpec node(std::move(name), Kind::Sound, at, layers);
  node.rightTimes = std::move(rightTimes);
  node.rightNum = std::move(rightNum);
  node.note = std::move(note);
  return node;
}

std::string NodeEntry(const NodeSpec& node) {
  Json entry = node.layers == 0 ? Unlimited(node) : Layered(node);
  entry["position"] = Vec(node.at);
  return entry.dump();
}

// The entries are joined by commas without enclosing brackets, so a caller can append further
// objects; an empty list gives an empty string.
std::string NodeEntries(const std::vector<NodeSpec>& nodes) {
  std::string out;
  for (const NodeSpec& node : nodes) out += (out.empty() ? "" : ",") + NodeEntry(node);
  return out;
}

void AddNodeData(eng::test::MemoryData& data) {
  Json states = Json::array();
  for (const char* state : {"Standby", "StandbyFloat", "Trigger", "No1Open", "No2Open", "No3Open", "NodeBadTrigger"})
    states.push_back({{"name", state}, {"length", 0.5}});
  // The file name has to match the controller name "Node" that the entries give their Animator.
  data.files["animations/Node.json"] = Json{{"layers", Json::array({{{"defaultState", "Standby"}, {"states", states}}})}}.dump();
  data.Template("DemoRipple", R"({"name": "DemoRipple", "tag": "RandLumo", "scale": [0, 0, 0], "components": [
    {"type": "NodeWave"}, {"type": "SphereCollider", "radius": 0.5}, {"type": "ShapeRenderer", "shape": "ring"}]})");
}

}  // namespace core_test

}  // namespace game
