/*
 * These tests hold the shipped data against what the game code looks up in it. The DataContract
 * tests work on names alone: they run CheckDataNames over the data folder, as shipped or with
 * changed file texts laid over it, and look for the problems it reports. The DataLint tests build
 * templates and scenes in a world and inspect the resulting objects, with small Expect helpers
 * combined into checks of whole nodes. Most template names are reached through references in the
 * data: the start scene gives the manager, the manager names the bank template, and the bank names
 * the node templates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "core/add_path.h"
#include "core/all_node_audio.h"
#include "core/all_node_template.h"
#include "core/anchor.h"
#include "core/bad_node.h"
#include "core/can_move_wave.h"
#include "core/data_names.h"
#include "core/dont_destory.h"
#include "core/extend_can_move.h"
#include "core/game_sounds.h"
#include "core/manager_game.h"
#include "core/music_manager.h"
#include "core/new_touch.h"
#include "core/node_animation_seting.h"
#include "core/node_animator.h"
#include "core/node_muffler.h"
#include "core/node_parts.h"
#include "core/node_reflector.h"
#include "core/node_sound.h"
#include "core/node_t.h"
#include "core/node_wave.h"
#include "core/node_weaver.h"
#include "core/note_names.h"
#include "core/scene_seting.h"
#include "core/use_time.h"
#include "creator/creator_can_move.h"
#include "creator/get_node_use_time.h"
#include "platform/anim/animation_controller.h"
#include "platform/anim/animator.h"
#include "platform/anim/controller_parser.h"
#include "platform/audio/clip_bank.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "platform/scene_data.h"
#include "platform/sound/audio_source.h"
#include "platform/storage/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/world.h"
#include "support/data_contract.h"
#include "ui/data_names.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"

namespace game {

namespace {

namespace fs = std::filesystem;

using content_test::CheckDataNames;
using content_test::DataFolder;
using content_test::DeclaredDataNames;
using content_test::NotYetAuthored;
using content_test::PendingName;

// Puts each problem on a line of its own below the assertion text; an empty list gives an empty
// string.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// Matches a part of a line, so a test can give just the start of a message and stay independent of
// the wording that follows.
bool Mentions(const std::vector<std::string>& problems, std::string_view what) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& line) { return line.find(what) != std::string::npos; });
}

// The shipped text of a data file, with every `from` replaced by `to`.
std::string ShippedWith(const std::string& relativePath, const std::string& from, const std::string& to) {
  // A file that cannot be opened leaves the text empty, and a text without `from` comes back
  // unchanged. In both cases the intended change has not been made, and it is the caller's
  // expected problem that shows it.
  std::ifstream in(fs::path(RS_TEST_DATA_DIR) / relativePath);
  std::ostringstream text;
  text << in.rdbuf();
  std::string changed = text.str();
  // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
  // again: with "ab" to "abc", a match at 0 continues at 3. `from` must not be empty, since an
  // empty text matches at each position and the loop would not end.
  for (std::size_t at = changed.find(from); at != std::string::npos; at = changed.find(from, at + to.size()))
    changed.replace(at, from.size(), to);
  return changed;
}

// The closing quote keeps a tag from matching a longer one that starts with it. The match is
// literal, so the data files must keep exactly one space after the colon.
std::string TagEntry(std::string_view tag) { return "\"tag\": \"" + std::string(tag) + "\""; }

// Every name the code looks up is in the shipped data, or on the one list of names whose content
// is still to come; that list is printed with what each waits for.
TEST(DataContract, EveryNameTheCodeLooksUpIsShippedOrListedAsNotYetAuthored) {
  std::cout << "not yet authored (" << NotYetAuthored().size() << "):\n";
  for (const PendingName& name : NotYetAuthored())
    std::cout << "  " << content_test::KindText(name.kind) << " \"" << name.name << "\": " << name.waitsFor << "\n";
  // The pending list works both ways: it excuses names the data lacks, and an entry on it becomes
  // a problem itself once the data holds the name or no code declares it. The change table further
  // down tests both of those.
  const auto problems = CheckDataNames(DataFolder(RS_TEST_DATA_DIR), DeclaredDataNames(), NotYetAuthored());
  EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// Each shipped tag the code looks up sits in the template or scene its entry names; renamed
// there, the lint fails on it.
TEST(DataContract, ATagRenamedInItsTemplateOrSceneFailsTheLint) {
  const auto declared = DeclaredDataNames();
  int renamed = 0;
  for (const DataName& name : declared) {
    // Kind and name are compared together, because the same word may be used for a tag and for
    // something else, and just one of them may be pending.
    const bool pending = std::any_of(NotYetAuthored().begin(), NotYetAuthored().end(),
                                     [&](const PendingName& p) { return p.kind == name.kind && p.name == name.name; });
    if (name.kind != DataKind::Tag || pending) continue;
    // The scope tells which file to edit. Without one the test stops here, since there would be
    // nothing to rename.
    ASSERT_FALSE(name.scope.empty()) << "tag " << name.name << " names no template or scene that carries it";
    const std::string scope(name.scope);
    // The scope alone does not say which folder it belongs to. A template file of that name is
    // preferred, and otherwise the scene folder is assumed.
    const bool isTemplate = fs::exists(fs::path(RS_TEST_DATA_DIR) / "templates" / (scope + ".json"));
    const std::string file = (isTemplate ? "templates/" : "scenes/") + scope + ".json";
    // One tag is renamed at a time and the changed text is handed over in memory, so the files on
    // disk stay as they are and no rename can hide the effect of another.
    const std::string changed = ShippedWith(file, TagEntry(name.name), TagEntry(std::string(name.name) + "Renamed"));
    const auto problems = CheckDataNames(DataFolder(RS_TEST_DATA_DIR, {{file, changed}}), declared, NotYetAuthored());
    EXPECT_TRUE(Mentions(problems, "tag \"" + std::string(name.name) + "\"")) << file << Lines(problems);
    ++renamed;
  }
  // Guards against an empty run: if no declared tag got past the filter above, the loop would
  // otherwise pass without having tested anything.
  EXPECT_GT(renamed, 0);
}

// Makes one deliberate break per kind of name and expects the matching problem. A case that
// reports nothing means that this kind of lookup is no longer checked.
TEST(DataContract, EveryKindOfNameIsCheckedAgainstTheData) {
  struct Case {
    const char* change;
    DataFolder::Changes changes;
    std::string problem;
  };
  // Each case maps file paths to replacement texts; nullopt stands for a file that is gone. The
  // last case adds a file instead, to show that a pending name must leave the list once its
  // content arrives.
  const Case cases[] = {
      {"a layer renamed in its template",
       {{"templates/NodeSound3.json",
         ShippedWith("templates/NodeSound3.json", "\"name\": \"NodeNo3\"", "\"name\": \"NodeNo4\"")}},
       "child path \"" + std::string(paths::kThirdLayerFromFirst) + "\" in NodeSound3"},
      {"a state renamed in its controller",
       {{"animations/BadNode.json", ShippedWith("animations/BadNode.json", "\"NodeBadTrigger\"", "\"NodeBadPulse\"")}},
       "animator state \"" + std::string(states::kNodeBadTrigger) + "\" in BadNode"},
      {"the canvas renamed in the start scene",
       {{"scenes/LevelMain.json",
         ShippedWith("scenes/LevelMain.json", "\"name\": \"Canvas\"", "\"name\": \"Screen\"")}},
       "object \"" + std::string(objects::kCanvas) + "\" in LevelMain"},
      {"a scene removed",
       {{"scenes/OfficialScene.json", std::nullopt}},
       "scene \"" + std::string(scenes::kOfficialScene) + "\""},
      {"the challenge levels removed",
       {{"text/Node.json", std::nullopt}},
       "text resource \"" + std::string(resources::kNode) + "\""},
      {"a name of the not-yet-authored list authored",
       {{"templates/Escape.json", R"({"name": "Escape", "tag": "PanelEscape"})"}},
       "tag \"" + std::string(tags::kPanelEscape) + "\": the data holds it now"},
  };
  // Each case gets a new folder with its own changes, so the breaks do not pile up.
  for (const Case& c : cases) {
    const auto problems =
        CheckDataNames(DataFolder(RS_TEST_DATA_DIR, c.changes), DeclaredDataNames(), NotYetAuthored());
    EXPECT_TRUE(Mentions(problems, c.problem)) << c.change << Lines(problems);
  }
  // This list takes the place of the real one, so the run may report further problems besides the
  // stale entry. That is why the test looks for one message and not for an exact list.
  const PendingName stale[] = {{DataKind::Tag, "NoSuchTag", "nothing"}};
  EXPECT_TRUE(
      Mentions(CheckDataNames(DataFolder(RS_TEST_DATA_DIR), DeclaredDataNames(), stale), "no code declares it"));
}

// Every clip name the game synthesises, as its own sound set names them.
std::set<std::string, std::less<>> GameSounds() {
  // The bank serves to collect the names and is dropped at the end. The set returned here is what
  // clip fields in the data are compared with.
  eng::ClipBank bank;
  QueueGameSounds(bank);
  const std::vector<std::string> names = bank.Names();
  return {names.begin(), names.end()};
}

// What a node kind's template carries besides its layers: its tag, its descriptor's type, and
// whether its first layer emits ripples (and so needs the path marker).
struct NodeKindParts {
  const char* kind;
  std::string_view tag;
  // Null for a kind whose template needs no descriptor; the descriptor check is then skipped.
  const char* nodeType;
  bool emits;
  // A pointer to a member, not to a template: the table is fixed before any bank exists, and the
  // reference is read later with bank->*unlimited from the bank that a test has built.
  const eng::TemplateRef AllNodeTemplate::*unlimited;
  // Index 0 is the template with one layer and index 2 the one with three, so a count of layers is
  // looked up at layers - 1.
  const eng::TemplateRef AllNodeTemplate::*layered[3];
};

// The kinds that the bank tests and the stage test loop over. Sound nodes have helpers of their
// own and are not listed. A new row also needs a branch in HasKindComponent, or its nodes fail
// there.
const NodeKindParts kPlacedKinds[] = {
    {"reflector", tags::kNodeReflector, "Reflector", true, &AllNodeTemplate::nodeReflector,
     {&AllNodeTemplate::no1nodeReflector, &AllNodeTemplate::no2nodeReflector, &AllNodeTemplate::no3nodeReflector}},
    {"muffler", tags::kNodeMuffler, "Muffler", false, &AllNodeTemplate::nodeMuffler,
     {&AllNodeTemplate::no1nodeMuffler, &AllNodeTemplate::no2nodeMuffler, &AllNodeTemplate::no3nodeMuffler}},
};

// Ties a tag to the component that must go with it. A tag without a branch answers false, so a
// forgotten kind shows up as a failure and does not slip through.
bool HasKindComponent(eng::GameObject& object, std::string_view tag) {
  if (tag == tags::kNodeReflector) return object.GetComponent<NodeReflector>() != nullptr;
  if (tag == tags::kNodeMuffler) return object.GetComponent<NodeMuffler>() != nullptr;
  if (tag == tags::kNodeWeaver) return object.GetComponent<NodeWeaver>() != nullptr;
  return false;
}

std::vector<std::string> DataNames(const std::string& folder) {
  std::vector<std::string> names;
  // A missing folder throws and so fails the test that asked. Other file types are passed over,
  // and names are returned without their extension.
  for (const auto& entry : fs::directory_iterator(fs::path(RS_TEST_DATA_DIR) / folder))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  // Directory order is unspecified. Sorting makes runs repeatable, and the stage-name test needs
  // it for its binary searches.
  std::sort(names.begin(), names.end());
  return names;
}

// Use layer 1 to 3 of a layered node, found the way the game finds them: the first under the
// root, the deeper ones from the first.
eng::GameObject* LayerAt(eng::GameObject& root, int layer) {
  // Without a first layer there is no way to the deeper ones, so the answer is null for each
  // number. Layers 2 and 3 are both searched from the first, not one from the other. Numbers above
  // 3 would give the third layer again, so callers stay within 1 to 3.
  eng::GameObject* first = root.Find(paths::kNodeNo1);
  if (!first || layer == 1) return first;
  return first->Find(layer == 2 ? paths::kSecondLayerFromFirst : paths::kThirdLayerFromFirst);
}

// Spells out for failure messages the path that LayerAt walks; the two have to change together.
std::string LayerPath(int layer) {
  const std::string first(paths::kNodeNo1);
  if (layer == 1) return first;
  return first + "/" + std::string(layer == 2 ? paths::kSecondLayerFromFirst : paths::kThirdLayerFromFirst);
}

// Built objects stay outside the world's finds until their hooks run, so lookups walk the trees.
void Flatten(eng::GameObject* object, std::vector<eng::GameObject*>& out) {
  // A parent comes before its children, and siblings keep their order, so the result follows the
  // order of the data.
  out.push_back(object);
  for (eng::GameObject* child : object->children()) Flatten(child, out);
}

// Finds matches at any depth, the roots included. Tests that need exactly one match check the size
// before they take the front.
std::vector<eng::GameObject*> Tagged(const std::vector<eng::GameObject*>& roots, std::string_view tag) {
  std::vector<eng::GameObject*> all, tagged;
  for (eng::GameObject* root : roots) Flatten(root, all);
  for (eng::GameObject* o : all)
    if (o->CompareTag(tag)) tagged.push_back(o);
  return tagged;
}

// Every scene and template of the shipped data, checked against what the game's code names:
// the contract docs/components.md lists. Objects are built without running any hook, so the
// checks look at the data as the designer left it.
class DataLint : public ::testing::Test {
 protected:
  DataLint() : folders({}, {}, RS_TEST_DATA_DIR) {
    // The reader captures the fixture and reads through its folders. Each test gets a fixture of
    // its own, so objects built in one test are not there in the next.
    world.SetDataReader([this](std::string_view path) { return eng::ReadDataFile(folders, path); });
  }

  // The ASSERT macros cannot be used in a function that returns a value. Failures are therefore
  // recorded by hand and null is returned, which callers have to check before they use the object.
  eng::GameObject* BuildTemplate(const std::string& name) {
    const eng::ObjectSpec* spec = world.sceneData().Template(name);
    if (!spec) {
      ADD_FAILURE() << "template " << name << " does not load";
      return nullptr;
    }
    std::string error;
    auto roots = world.sceneData().Build({spec}, nullptr, error);
    // A build error is recorded but does not stop the helper: a root that was built all the same
    // is still returned, so later checks can report more about it.
    EXPECT_EQ(error, "") << "template " << name;
    return roots.empty() ? nullptr : roots.front();
  }

  // Returns the roots as a list whose order the start-scene test relies on. A scene that does not
  // load gives an empty list and a recorded failure, so loops over the result simply do nothing.
  std::vector<eng::GameObject*> BuildScene(std::string_view name) {
    const auto* specs = world.sceneData().Scene(name);
    if (!specs) {
      ADD_FAILURE() << "scene " << name << " does not load";
      return {};
    }
    std::vector<const eng::ObjectSpec*> all;
    // Build takes pointers, so these refer to the specs held by the scene data and copy nothing.
    for (const auto& spec : *specs) all.push_back(&spec);
    std::string error;
    auto roots = world.sceneData().Build(all, nullptr, error);
    EXPECT_EQ(error, "") << "scene " << name;
    return roots;
  }

  // The states of a controller file, all layers; empty (with a failure) when it does not parse.
  std::set<std::string> StatesOf(const std::string& controller) {
    std::set<std::string> states;
    auto text = eng::ReadDataFile(folders, "animations/" + controller + ".json");
    eng::Json doc;
    eng::AnimationController parsed;
    std::string error;
    // The steps run in order and stop at the first that fails. A missing file never reaches the
    // parsers and leaves error empty, which is why the message below says "missing" in that case.
    if (!text || !eng::ParseJson(*text, doc, error) || !eng::ParseController(doc, parsed, error)) {
      ADD_FAILURE() << "controller " << controller << ": " << (text ? error : "missing");
      return states;
    }
    // States of all layers go into one set, so a wanted state counts as present whichever layer
    // holds it.
    for (const auto& layer : parsed.layers)
      for (const auto& state : layer.states) states.insert(state.name);
    return states;
  }

  // An ASSERT in a helper like this leaves the helper alone: the calling test goes on, and one run
  // can report faults in several nodes.
  void ExpectStates(eng::GameObject& object, const std::vector<std::string_view>& wanted, const std::string& where) {
    auto* animator = object.GetComponent<eng::Animator>();
    ASSERT_NE(animator, nullptr) << where << " has no Animator";
    const auto states = StatesOf(animator->controller.name);
    for (std::string_view state : wanted)
      EXPECT_TRUE(states.count(std::string(state))) << where << ": no state \"" << state << "\"";
  }

  // Accepts null, so callers can pass the result of Find directly and a missing part is reported
  // under its path.
  void ExpectColoured(eng::GameObject* object, const std::string& where) {
    ASSERT_NE(object, nullptr) << where << " is missing";
    EXPECT_NE(MaterialOf(*object), nullptr) << where << " has no colour component";
  }

  // A layer object or an unlimited node: what the node kinds read on it.
  void ExpectSoundParts(eng::GameObject& node, const std::string& where) {
    // These are EXPECT checks throughout, so one run names each part that is absent instead of
    // stopping at the first.
    EXPECT_TRUE(node.CompareTag(tags::kNodeSound)) << where;
    EXPECT_NE(node.GetComponent<eng::Collider>(), nullptr) << where << " has no trigger";
    EXPECT_NE(node.GetComponent<NewTouch>(), nullptr) << where;
    EXPECT_NE(node.GetComponent<NodeSound>(), nullptr) << where;
    EXPECT_NE(node.GetComponent<NodeAnimator>(), nullptr) << where;
    EXPECT_NE(node.GetComponent<eng::AudioSource>(), nullptr) << where;
  }

  // An unlimited node has no separate layer objects: the sound parts sit on the root itself,
  // beside the descriptor, and a useTime of 0 is what marks it as unlimited.
  void ExpectUnlimitedSoundNode(eng::GameObject& node, const std::string& where) {
    ExpectSoundParts(node, where);
    auto* descriptor = node.GetComponent<GetNodeUseTime>();
    ASSERT_NE(descriptor, nullptr) << where;
    EXPECT_EQ(descriptor->useTime, 0) << where;
    EXPECT_EQ(descriptor->type, "Normal") << where;
    EXPECT_NE(node.GetComponent<AddPath>(), nullptr) << where << " would not answer the player's ripple";
    ExpectStates(node, {states::kTrigger, states::kStandby, states::kStandbyFloat}, where);
    // Body and shadow are separate children, and both need a colour component.
    for (std::string_view child : {paths::kInNode, paths::kInNodeShadow, paths::kNodeNo1, paths::kNodeNo1Shadow})
      ExpectColoured(node.Find(child), where + "/" + std::string(child));
  }

  // The layer objects, their links, colliders and shadows, as the use layers read them.
  void ExpectLayerChain(eng::GameObject& root, int layers, std::string_view tag, const std::string& where) {
    // Shared by sound nodes and the other kinds; the tag says which kind the layers must carry.
    // The descriptor comes first, as its useTime has to agree with the number of layers found
    // below.
    auto* descriptor = root.GetComponent<GetNodeUseTime>();
    ASSERT_NE(descriptor, nullptr) << where;
    EXPECT_EQ(descriptor->useTime, layers) << where;
    // All three opening states are asked for whatever the number of layers, so a node with one
    // layer needs a controller with the full set too.
    ExpectStates(root, {states::kStandby, states::kStandbyFloat, states::kNo1Open, states::kNo2Open, states::kNo3Open},
                 where);
    for (int k = 1; k <= layers; ++k) {
      const std::string at = where + "/" + LayerPath(k);
      eng::GameObject* layer = LayerAt(root, k);
      ASSERT_NE(layer, nullptr) << at << " is missing";
      EXPECT_TRUE(layer->CompareTag(tag)) << at;
      ExpectColoured(layer, at);
      // The position in the tree and the layer number the code works out for the object must
      // agree; a layer component put on the wrong object is caught here.
      EXPECT_EQ(UseLayerOf(*layer), k) << at;
      // One ripple opens each layer: the layer rules are kept as written with this count.
      if (auto* use = layer->GetComponent<UseLayer>()) {
        EXPECT_EQ(use->useTime, 1) << at << ".useTime";
      }
      auto* trigger = layer->GetComponent<eng::Collider>();
      ASSERT_NE(trigger, nullptr) << at << " has no trigger";
      // In a node with three layers the triggers must start as on, off, off. A deeper one left on
      // could be touched before the layer above it has been used.
      EXPECT_EQ(trigger->enabled, k == 1) << at << ": only the first layer starts open";
      // Shadow paths start at the root, unlike the deeper layer paths, and the array counts from
      // 0.
      const std::string_view shadow = kLayerShadowPaths[static_cast<std::size_t>(k - 1)];
      ExpectColoured(root.Find(shadow), where + "/" + std::string(shadow));
      // For the last layer this is null, so its link is required to be empty: with two layers, the
      // first must point to the second and the second to nothing.
      eng::GameObject* next = k < layers ? LayerAt(root, k + 1) : nullptr;
      if (auto* first = layer->GetComponent<UseTime>()) {
        EXPECT_EQ(first->child.get(), next) << at << ".child";
      }
      if (auto* second = layer->GetComponent<UseTime2>()) {
        EXPECT_EQ(second->child.get(), next) << at << ".child";
      }
    }
    // Looks one layer past the stated count to find extras. Three is the most there can be, and
    // asking LayerAt for a fourth would return the third again and fail a correct node.
    if (layers < 3) {
      EXPECT_EQ(LayerAt(root, layers + 1), nullptr) << where << " has more layers than it says";
    }
  }

  void ExpectLayeredSoundNode(eng::GameObject& root, int layers, const std::string& where) {
    ExpectLayerChain(root, layers, tags::kNodeSound, where);
    EXPECT_EQ(root.GetComponent<GetNodeUseTime>()->type, "Normal") << where;
    ExpectStates(root, {states::kTrigger}, where);
    // Goes up to the full three and stops at the first gap. A layer missing within the stated
    // count has already been reported by the chain check.
    for (int k = 1; k <= 3; ++k) {
      eng::GameObject* layer = LayerAt(root, k);
      if (!layer) break;
      ExpectSoundParts(*layer, where + "/" + LayerPath(k));
    }
  }

  // The parts the intro fades in and the rings it switches on, on an unlimited node or on a
  // layered node's first layer and shadow.
  void ExpectIntroParts(eng::GameObject& root, const std::string& where) {
    // The paths start at the root and are the same for both forms of node, so one list serves the
    // unlimited and the layered templates.
    for (std::string_view part :
         {paths::kNodeNo1, paths::kNodeNo1Shadow, paths::kBodyHalo, paths::kBodyRing, paths::kShadowRing})
      ExpectColoured(root.Find(part), where + "/" + std::string(part));
  }

  void ExpectUnlimitedKindNode(eng::GameObject& node, const NodeKindParts& kind, const std::string& where) {
    EXPECT_TRUE(node.CompareTag(kind.tag)) << where;
    EXPECT_NE(node.GetComponent<eng::Collider>(), nullptr) << where << " has no trigger";
    EXPECT_TRUE(HasKindComponent(node, kind.tag)) << where << " lacks its kind";
    // The weaver is checked with a null type and skips this part, as its template is not required
    // to have a descriptor.
    if (kind.nodeType) {
      auto* descriptor = node.GetComponent<GetNodeUseTime>();
      ASSERT_NE(descriptor, nullptr) << where;
      EXPECT_EQ(descriptor->useTime, 0) << where;
      EXPECT_EQ(descriptor->type, kind.nodeType) << where;
    }
    // The marker is required of emitting kinds, while its presence on other unlimited nodes is not
    // tested here.
    if (kind.emits) {
      EXPECT_NE(node.GetComponent<AddPath>(), nullptr) << where << " would emit nothing";
    }
    ExpectStates(node, {states::kTrigger, states::kStandby, states::kStandbyFloat}, where);
    ExpectIntroParts(node, where);
  }

  // Runs the common chain check with the tag of the kind, then adds what differs between kinds:
  // the descriptor's type, the kind component on each layer and the place of the path marker.
  void ExpectLayeredKindNode(eng::GameObject& root, const NodeKindParts& kind, int layers, const std::string& where) {
    ExpectLayerChain(root, layers, kind.tag, where);
    EXPECT_EQ(root.GetComponent<GetNodeUseTime>()->type, kind.nodeType) << where;
    ExpectIntroParts(root, where);
    for (int k = 1; k <= 3; ++k) {
      eng::GameObject* layer = LayerAt(root, k);
      if (!layer) break;
      const std::string at = where + "/" + LayerPath(k);
      EXPECT_TRUE(HasKindComponent(*layer, kind.tag)) << at << " lacks its kind";
      // Deeper layers emit at every use anyway: a marker there would emit twice.
      const bool wantsMarker = kind.emits && layer->parent() == &root;
      // Compares both ways, so a marker too many fails as well as one too few. For a reflector the
      // first layer must have it and the deeper ones must not; for a muffler no layer may have it.
      EXPECT_EQ(layer->GetComponent<AddPath>() != nullptr, wantsMarker) << at << " path marker";
    }
  }

  // Follows the references in the data from the start scene to the bank template. A broken step
  // gives null here instead of a crash, and callers assert on the result.
  AllNodeTemplate* TemplateBank() {
    ManagerGame* manager = StartSceneManager();
    eng::GameObject* banks = manager ? BuildTemplate(manager->allNodeAndAudio.name) : nullptr;
    auto* bank = banks ? banks->GetComponent<AllNodeTemplate>() : nullptr;
    EXPECT_NE(bank, nullptr) << "no node template bank";
    return bank;
  }

  // Looks at the root objects and not at their children. Each call builds the start scene anew, so
  // the manager returned belongs to a copy of its own.
  ManagerGame* StartSceneManager() {
    for (eng::GameObject* root : BuildScene(scenes::kLevelMain))
      if (auto* manager = root->GetComponent<ManagerGame>()) return manager;
    ADD_FAILURE() << "LevelMain has no ManagerGame";
    return nullptr;
  }

  std::vector<std::string> ClassicStages() {
    ManagerGame* manager = StartSceneManager();
    std::vector<std::string> stages;
    if (!manager) return stages;
    // Chapters are joined in this order, water, forest, star, snow, and each keeps its inner
    // order. The sorting test compares exactly this sequence, so changing the order here changes
    // what it demands.
    for (const auto* chapter : {&manager->waterScenes, &manager->forestScenes, &manager->starScenes, &manager->snowScenes})
      stages.insert(stages.end(), chapter->begin(), chapter->end());
    return stages;
  }

  // Joins the hidden levels in the same chapter order as the classic stages. An empty result can
  // also mean that no manager was found, which has then been recorded as a failure.
  std::vector<std::string> HiddenStages() {
    ManagerGame* manager = StartSceneManager();
    std::vector<std::string> stages;
    if (!manager) return stages;
    for (const auto* chapter : {&manager->waterHiddenLevels, &manager->forestHiddenLevels, &manager->starHiddenLevels,
                                &manager->snowHiddenLevels})
      stages.insert(stages.end(), chapter->begin(), chapter->end());
    return stages;
  }

  eng::Folders folders;
  eng::World world;
};

TEST_F(DataLint, EveryNamedTemplateClipAndControllerExists) {
  const std::set<std::string, std::less<>> clips = GameSounds();
  // A lambda cannot call itself by name, so it is handed to itself as the first argument to walk
  // down the children. The file name goes along to make each message point at the place in the
  // data.
  const auto walk = [&](auto& self, const eng::ObjectSpec& spec, const std::string& file) -> void {
    for (const eng::ComponentSpec& component : spec.components) {
      for (auto it = component.fields.begin(); it != component.fields.end(); ++it) {
        const std::string at = file + ": " + spec.name + "/" + component.type->name + "." + it.key();
        const eng::FieldKind kind = component.type->FindField(it.key())->kind;
        // An empty name means that nothing is assigned, which is allowed; values that are not text
        // cannot name anything.
        if (!it.value().is_string() || it.value().get<std::string>().empty()) continue;
        const std::string name = it.value().get<std::string>();
        // What a text must refer to depends on the declared kind of its field. Kinds not listed
        // here, such as plain text, are passed over.
        if (kind == eng::FieldKind::Template) {
          EXPECT_NE(world.sceneData().Template(name), nullptr) << at;
        } else if (kind == eng::FieldKind::Clip) {
          EXPECT_TRUE(clips.count(name)) << at << " plays an unknown clip " << name;
        } else if (kind == eng::FieldKind::Controller) {
          EXPECT_FALSE(StatesOf(name).empty()) << at;
        }
      }
    }
    for (const eng::ObjectSpec& child : spec.children) self(self, child, file);
  };
  for (const std::string& name : DataNames("scenes")) {
    const auto* specs = world.sceneData().Scene(name);
    ASSERT_NE(specs, nullptr) << "scene " << name;
    for (const auto& spec : *specs) walk(walk, spec, "scenes/" + name);
    // The walk covers names; building the scene as well brings out errors that show up when
    // objects and components are made from it. The result is not needed, as BuildScene records the
    // failures.
    BuildScene(name);
  }
  for (const std::string& name : DataNames("templates")) {
    const auto* spec = world.sceneData().Template(name);
    ASSERT_NE(spec, nullptr) << "template " << name;
    walk(walk, *spec, "templates/" + name);
    BuildTemplate(name);
  }
  // Also parses controllers that no field refers to. The returned states are dropped, since
  // StatesOf reports a bad file itself.
  for (const std::string& name : DataNames("animations")) StatesOf(name);
}

TEST_F(DataLint, StartSceneCarriesTheManagersTheirObjectsAndTheMask) {
  const std::vector<eng::GameObject*> roots = BuildScene(scenes::kLevelMain);
  // Gives the place of the first matching root, or -1. Places are used instead of pointers because
  // the order of the roots is part of what is tested.
  const auto indexOf = [&](auto has) {
    auto it = std::find_if(roots.begin(), roots.end(), has);
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
  };
  const int camera = indexOf([](eng::GameObject* o) { return o->GetComponent<eng::Camera>() != nullptr; });
  const int manager = indexOf([](eng::GameObject* o) { return o->GetComponent<ManagerGame>() != nullptr; });
  const int ui = indexOf([](eng::GameObject* o) { return o->GetComponent<ManagerUI>() != nullptr; });
  ASSERT_GE(camera, 0);
  ASSERT_GE(manager, 0);
  ASSERT_GE(ui, 0);
  // The manager reads the view while it is being created, so the camera has to come earlier in the
  // scene file.
  EXPECT_LT(camera, manager) << "the manager measures the view when it is created";
  for (int i : {camera, manager, ui})
    EXPECT_NE(roots[static_cast<std::size_t>(i)]->GetComponent<DontDestory>(), nullptr) << roots[static_cast<std::size_t>(i)]->name();
  ManagerGame& game = *roots[static_cast<std::size_t>(manager)]->GetComponent<ManagerGame>();
  ASSERT_TRUE(game.nodeT);
  EXPECT_NE(game.nodeT->GetComponent<NodeT>(), nullptr);
  EXPECT_TRUE(game.canvasGroup);
  for (const eng::TemplateRef* ref : {&game.perNodeWave, &game.perRandWave, &game.allNodeAndAudio})
    EXPECT_FALSE(ref->empty());
  const ManagerUI& panels = *roots[static_cast<std::size_t>(ui)]->GetComponent<ManagerUI>();
  EXPECT_FALSE(panels.PanelGamesTemplate.empty());
  EXPECT_FALSE(panels.PanelWinTemplate.empty());
  // The canvas is found by name here and not by component, so another canvas in the scene could
  // not stand in for it.
  const int canvas = indexOf([](eng::GameObject* o) { return o->name() == objects::kCanvas; });
  ASSERT_GE(canvas, 0) << "the main UI canvas is the object named Canvas";
  EXPECT_NE(roots[static_cast<std::size_t>(canvas)]->GetComponent<eng::Canvas>(), nullptr);
  const auto masks = Tagged(roots, tags::kMask);
  // Exactly one is required: with none there is nothing to find, and with two a lookup by tag
  // could return either.
  ASSERT_EQ(masks.size(), 1u);
  EXPECT_NE(masks.front()->GetComponent<eng::UiImage>(), nullptr);
  for (std::string_view tag : {tags::kPerfectMuc, tags::kClearMuc}) {
    const auto sounds = Tagged(roots, tag);
    ASSERT_EQ(sounds.size(), 1u) << tag;
    EXPECT_NE(sounds.front()->GetComponent<eng::AudioSource>(), nullptr) << tag;
  }
}

TEST_F(DataLint, RippleTemplatesGrowFromNothingWithTheirColliderOnTheirEdge) {
  ManagerGame* manager = StartSceneManager();
  ASSERT_NE(manager, nullptr);
  // The template names come from the manager and the tags from the code, which shows that the
  // ripple the manager will create is also the one that lookups by tag expect.
  const std::pair<std::string, std::string_view> ripples[] = {{manager->perNodeWave.name, tags::kNodeWave},
                                                              {manager->perRandWave.name, tags::kRandLumo}};
  for (const auto& [name, tag] : ripples) {
    eng::GameObject* ripple = BuildTemplate(name);
    ASSERT_NE(ripple, nullptr);
    EXPECT_TRUE(ripple->CompareTag(tag)) << name;
    EXPECT_NE(ripple->GetComponent<NodeWave>(), nullptr) << name;
    auto* collider = ripple->GetComponent<eng::SphereCollider>();
    ASSERT_NE(collider, nullptr) << name;
    // The collider's radius scales with the object, so 0.5 keeps it on the visible edge at any
    // size: at a scale of 4 it reaches 2, half the width.
    EXPECT_FLOAT_EQ(collider->radius, 0.5f) << name << ": the ripple's radius is half its scale";
    // A ripple starts as a point; any other starting scale would make it appear at some size at
    // once.
    EXPECT_EQ(ripple->localScale(), (eng::Vec3{0, 0, 0})) << name;
    ExpectColoured(ripple, name);
  }
}

TEST_F(DataLint, BankTemplateNamesEveryNoteClipAndEveryNodeTemplate) {
  ManagerGame* manager = StartSceneManager();
  ASSERT_NE(manager, nullptr);
  eng::GameObject* banks = BuildTemplate(manager->allNodeAndAudio.name);
  ASSERT_NE(banks, nullptr);
  auto* notes = banks->GetComponent<AllNodeAudio>();
  auto* templates = banks->GetComponent<AllNodeTemplate>();
  ASSERT_NE(notes, nullptr);
  ASSERT_NE(templates, nullptr);
  // Slots and names are matched by index, so two swapped clips fail even though both exist. The
  // message counts from 1.
  for (std::size_t i = 0; i < kNoteCount; ++i) EXPECT_EQ(notes->ClipAt(i).name, NoteNames()[i]) << "clip " << i + 1;

  eng::GameObject* unlimited = BuildTemplate(templates->nodeSound.name);
  ASSERT_NE(unlimited, nullptr);
  ExpectUnlimitedSoundNode(*unlimited, templates->nodeSound.name);
  const eng::TemplateRef* layered[] = {&templates->no1nodeSound, &templates->no2nodeSound, &templates->no3nodeSound};
  for (int layers = 1; layers <= 3; ++layers) {
    const std::string& name = layered[layers - 1]->name;
    eng::GameObject* root = BuildTemplate(name);
    ASSERT_NE(root, nullptr) << name;
    ExpectLayeredSoundNode(*root, layers, name);
  }
  // The bank also names the registry object, which must carry the same tag that the stage test
  // counts in each stage scene.
  eng::GameObject* registry = BuildTemplate(templates->SceneSetting.name);
  ASSERT_NE(registry, nullptr);
  EXPECT_TRUE(registry->CompareTag(tags::kSceneSetting));
  EXPECT_NE(registry->GetComponent<SceneSeting>(), nullptr);
}

TEST_F(DataLint, InStagePanelHasTheStatesTheGameWaitsFor) {
  eng::GameObject* root = nullptr;
  for (eng::GameObject* o : BuildScene(scenes::kLevelMain))
    if (auto* ui = o->GetComponent<ManagerUI>()) root = BuildTemplate(ui->PanelGamesTemplate.name);
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->CompareTag(tags::kPanelGame));
  EXPECT_NE(root->GetComponent<PanelGame>(), nullptr);
  // The states are spelled out in part, as not all of them have a constant here; a renamed state
  // in the panel's controller has to be renamed in this list too.
  ExpectStates(*root, {"GameMainIn", states::kBgSideOut, "BgSideIn", states::kLoseOut, "ButtonRetry", "ButtonBack"},
               "PanelGames");
}

TEST_F(DataLint, EveryStageSceneHasItsRegistryDemonstrationAndWholeNodes) {
  std::vector<std::string> stageScenes = ClassicStages();
  const std::vector<std::string> hidden = HiddenStages();
  stageScenes.insert(stageScenes.end(), hidden.begin(), hidden.end());
  // These two are not in the manager's chapter lists, so they are added by hand to get the same
  // registry and anchor checks.
  stageScenes.emplace_back(scenes::kOfficialScene);
  stageScenes.emplace_back(scenes::kEditorToScenes);
  for (const std::string& scene : stageScenes) {
    // Each scene gets a world of its own, so its objects are gone before the next is built.
    eng::World stage;
    stage.SetDataReader([this](std::string_view path) { return eng::ReadDataFile(folders, path); });
    const auto* specs = stage.sceneData().Scene(scene);
    ASSERT_NE(specs, nullptr) << scene;
    std::vector<const eng::ObjectSpec*> all;
    for (const auto& spec : *specs) all.push_back(&spec);
    std::string error;
    const auto roots = stage.sceneData().Build(all, nullptr, error);
    ASSERT_EQ(error, "") << scene;
    const auto registries = Tagged(roots, tags::kSceneSetting);
    ASSERT_EQ(registries.size(), 1u) << scene;
    EXPECT_NE(registries.front()->GetComponent<SceneSeting>(), nullptr) << scene;
    EXPECT_NE(registries.front()->GetComponent<NodeAnimationSeting>(), nullptr) << scene;
    const auto nodes = Tagged(roots, tags::kNodeSound);
    const bool builtFromText = scene == scenes::kOfficialScene || scene == scenes::kEditorToScenes;
    // Checks both directions: a hand-built stage must bring nodes, and a scene whose nodes are
    // made from text must bring none, or the two sets would be mixed.
    EXPECT_EQ(nodes.empty(), builtFromText) << scene;
    for (eng::GameObject* node : nodes) {
      if (node->parent()) {
        // A layer of a layered node: the first one carries the note and the records.
        eng::GameObject* root = node->Root();
        // The tag sits on each layer, so a node with three layers turns up three times. Going on
        // only for the first layer, the one directly below the root, checks the whole node once.
        if (node->parent() != root) continue;
        auto* descriptor = root->GetComponent<GetNodeUseTime>();
        ExpectLayeredSoundNode(*root, descriptor ? descriptor->useTime : 0, scene + "/" + root->name());
      } else {
        ExpectUnlimitedSoundNode(*node, scene + "/" + node->name());
      }
      auto* record = node->GetComponent<NewTouch>();
      EXPECT_FALSE(record->rightTimes.empty()) << scene << "/" << node->name() << " expects no note";
      // The two lists are read side by side, one entry of each per expected note, so they need the
      // same length.
      EXPECT_EQ(record->rightTimes.size(), record->rightNodeNum.size()) << scene << "/" << node->name();
      // A movable node's place is the anchor named after it.
      if (node->GetComponent<ExtendCanMove>()) {
        const auto anchors = Tagged(roots, tags::kAnchor);
        const bool held = std::any_of(anchors.begin(), anchors.end(),
                                      [&](eng::GameObject* a) { return a->name() == node->name() + "Anchor"; });
        EXPECT_TRUE(held) << scene << "/" << node->name() << " moves but no anchor holds its place";
      }
    }
    // Reflectors and mufflers in stage scenes are tested as unlimited nodes. A layered one placed
    // by hand would fail here and need a branch like the one for sound nodes.
    for (const NodeKindParts& kind : kPlacedKinds)
      for (eng::GameObject* piece : Tagged(roots, kind.tag)) ExpectUnlimitedKindNode(*piece, kind, scene + "/" + piece->name());
    for (eng::GameObject* anchor : Tagged(roots, tags::kAnchor)) {
      EXPECT_NE(anchor->GetComponent<Anchor>(), nullptr) << scene << "/" << anchor->name();
      // The world position is used because an anchor may sit below a parent that shifts it.
      EXPECT_FLOAT_EQ(anchor->position().z, -1) << scene << "/" << anchor->name() << " is off the nodes' depth";
    }
  }
}

TEST_F(DataLint, ClassicStageNamesSortIntoThePlayOrderOfTheChapters) {
  const std::vector<std::string> chapters = ClassicStages();
  std::vector<std::string> sorted = chapters;
  // Plain text order, in which "Level10" comes before "Level2". Numbers in stage names therefore
  // need leading zeros, or a new stage lands in the wrong place.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, chapters) << "the sorted list is the progress order";
  const std::vector<std::string> files = DataNames("scenes");
  // The binary search relies on DataNames returning its list sorted. It proves that each stage
  // named by the manager has a scene file.
  for (const std::string& stage : chapters) EXPECT_TRUE(std::binary_search(files.begin(), files.end(), stage)) << stage;
  const std::vector<std::string> hidden = HiddenStages();
  std::vector<std::string> sortedHidden = hidden;
  std::sort(sortedHidden.begin(), sortedHidden.end());
  EXPECT_EQ(sortedHidden, hidden) << "the sorted hidden list is their opening order";
  for (const std::string& stage : hidden) EXPECT_TRUE(std::binary_search(files.begin(), files.end(), stage)) << stage;
  ManagerGame* manager = StartSceneManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_LE(manager->HideLevelUnlock.size(), hidden.size()) << "an unlock threshold for a hidden stage that is not there";
  // Equal neighbours are allowed, so two hidden stages may open at the same count.
  EXPECT_TRUE(std::is_sorted(manager->HideLevelUnlock.begin(), manager->HideLevelUnlock.end()));
  // back() must not be called on an empty list. As the thresholds rise, comparing the last one
  // covers those before it.
  if (!manager->HideLevelUnlock.empty()) {
    EXPECT_LE(static_cast<std::size_t>(manager->HideLevelUnlock.back()), chapters.size())
        << "more perfect clears asked for than there are classic stages";
  }
}

TEST_F(DataLint, BankTemplatesOfReflectorsAndMufflersCarryTheirLayersAndIntroParts) {
  AllNodeTemplate* bank = TemplateBank();
  ASSERT_NE(bank, nullptr);
  for (const NodeKindParts& kind : kPlacedKinds) {
    // The table's member pointer is applied to the bank built above, so the name comes from the
    // data and not from the test.
    const std::string& unlimitedName = (bank->*kind.unlimited).name;
    eng::GameObject* unlimited = BuildTemplate(unlimitedName);
    ASSERT_NE(unlimited, nullptr) << kind.kind;
    ExpectUnlimitedKindNode(*unlimited, kind, unlimitedName);
    for (int layers = 1; layers <= 3; ++layers) {
      // Each kind goes through four templates in all, the unlimited one and those with one, two
      // and three layers, the last three picked by layers - 1.
      const std::string& name = (bank->*kind.layered[layers - 1]).name;
      eng::GameObject* root = BuildTemplate(name);
      ASSERT_NE(root, nullptr) << kind.kind << " with " << layers << " layers";
      ExpectLayeredKindNode(*root, kind, layers, name);
    }
  }
}

TEST_F(DataLint, BankGhostsAndMarkersCarryTheTagsTheCreatorLooksFor) {
  AllNodeTemplate* bank = TemplateBank();
  ASSERT_NE(bank, nullptr);
  // There is one ghost for each kind of node that the bank holds. They share a tag, which is how
  // the creator finds them whatever they stand for.
  for (const eng::TemplateRef* ghost : {&bank->InterfereNode, &bank->InterfereReflector, &bank->InterfereMuffler}) {
    eng::GameObject* object = BuildTemplate(ghost->name);
    ASSERT_NE(object, nullptr) << ghost->name;
    EXPECT_TRUE(object->CompareTag(tags::kInterfere)) << ghost->name;
    EXPECT_NE(object->GetComponent<CreatorCanMove>(), nullptr) << ghost->name;
    ExpectColoured(object, ghost->name);
  }
  eng::GameObject* answer = BuildTemplate(bank->EditorWave.name);
  ASSERT_NE(answer, nullptr);
  EXPECT_TRUE(answer->CompareTag(tags::kEditorWave));
  ExpectColoured(answer, bank->EditorWave.name);
  // For these two it is enough that they load and build.
  EXPECT_NE(BuildTemplate(bank->Chosed.name), nullptr);
  EXPECT_NE(BuildTemplate(bank->Group.name), nullptr);
}

// Pieces only hand-built stages place: weavers, bad nodes, anchors, the rings of movable nodes
// and the ghost ripple a movable node leaves.
TEST_F(DataLint, HandPlacedPiecesCarryWhatTheirCodeReads) {
  eng::GameObject* weaver = BuildTemplate("NodeWeaver");
  ASSERT_NE(weaver, nullptr);
  // The weaver has no row in the table, so one is made on the spot: no descriptor type, emitting,
  // and no bank references. The empty references are harmless because this helper does not read
  // them.
  ExpectUnlimitedKindNode(*weaver, {"weaver", tags::kNodeWeaver, nullptr, true, nullptr, {}}, "NodeWeaver");

  eng::GameObject* bad = BuildTemplate("BadNode");
  ASSERT_NE(bad, nullptr);
  EXPECT_TRUE(bad->CompareTag(tags::kBadNode));
  EXPECT_NE(bad->GetComponent<BadNode2>(), nullptr);
  EXPECT_NE(bad->GetComponent<eng::Collider>(), nullptr);
  EXPECT_NE(bad->GetComponent<eng::AudioSource>(), nullptr);
  ExpectStates(*bad, {states::kNodeBadTrigger}, "BadNode");
  for (std::string_view part : {paths::kNodeNo1, paths::kNodeNo1Shadow})
    ExpectColoured(bad->Find(part), "BadNode/" + std::string(part));

  eng::GameObject* anchor = BuildTemplate("Anchor");
  ASSERT_NE(anchor, nullptr);
  EXPECT_TRUE(anchor->CompareTag(tags::kAnchor));
  EXPECT_NE(anchor->GetComponent<Anchor>(), nullptr);
  EXPECT_NE(anchor->GetComponent<eng::Collider>(), nullptr) << "an anchor's reach is its trigger";
  // The template is a root, so its local position is the depth at which it is placed by default.
  // The stage test checks the placed ones by world position.
  EXPECT_FLOAT_EQ(anchor->localPosition().z, -1) << "anchors pull in 3-D: they sit at the nodes' depth";

  eng::GameObject* ring = BuildTemplate("CanMoveWave");
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->CompareTag(tags::kCanMoveWave));
  auto* grow = ring->GetComponent<CanMoveWave>();
  ASSERT_NE(grow, nullptr);
  // At zero or below the ring would never grow.
  EXPECT_GT(grow->scaleSpeed, 0);
  ExpectColoured(ring, "CanMoveWave");

  eng::GameObject* ghost = BuildTemplate("PreWave");
  ASSERT_NE(ghost, nullptr);
  ExpectColoured(ghost, "PreWave");
}

TEST_F(DataLint, StartSceneCarriesTheMusicLoopsAndTheMenuSounds) {
  const std::vector<eng::GameObject*> roots = BuildScene(scenes::kLevelMain);
  // The lambda returns the component pointer itself, and a non-null one counts as a match. Only
  // roots are searched.
  auto music = std::find_if(roots.begin(), roots.end(), [](eng::GameObject* o) { return o->GetComponent<MusicManager>(); });
  ASSERT_NE(music, roots.end()) << "LevelMain has no music";
  EXPECT_NE((*music)->GetComponent<DontDestory>(), nullptr) << "the music plays across loads";
  const std::pair<std::string_view, const char*> loops[] = {{paths::kMenuLoop, "MenuMusic"},
                                                            {paths::kMenuPad, "MenuPad"},
                                                            {paths::kPlayLoop, "PlayMusic"},
                                                            {paths::kPlayPad, "PlayPad"}};
  // Each layer is looked up by its path below the music object, so moving a loop elsewhere in the
  // scene breaks it even when its name is kept.
  for (const auto& [path, clip] : loops) {
    eng::GameObject* layer = (*music)->Find(path);
    ASSERT_NE(layer, nullptr) << path;
    auto* source = layer->GetComponent<eng::AudioSource>();
    ASSERT_NE(source, nullptr) << path;
    EXPECT_EQ(source->clip.name, clip) << path;
    EXPECT_TRUE(source->loop && source->playOnActivate) << path;
    // With a volume of 0 in the data a fade would run and the loop would still be silent.
    EXPECT_GT(source->volume, 0) << path << ": the fades rise to this volume";
  }
  const std::pair<std::string_view, const char*> sounds[] = {
      {tags::kSelectMuc, "Select"}, {tags::kEnterMuc, "Enter"}, {tags::kExitMuc, "Exit"}};
  for (const auto& [tag, clip] : sounds) {
    const auto tagged = Tagged(roots, tag);
    // One source per tag is required before the front is used, so the sound that plays does not
    // depend on the order of the search.
    ASSERT_EQ(tagged.size(), 1u) << tag;
    auto* source = tagged.front()->GetComponent<eng::AudioSource>();
    ASSERT_NE(source, nullptr) << tag;
    EXPECT_EQ(source->clip.name, clip) << tag;
  }
}

// The muffler fades a ripple's own colour; an animation on that alpha would win over the fade
// and the muffled ripple would vanish at once instead.
TEST_F(DataLint, RippleAnimationsLeaveTheRippleColourToTheMuffler) {
  ManagerGame* manager = StartSceneManager();
  ASSERT_NE(manager, nullptr);
  for (const std::string& name : {manager->perNodeWave.name, manager->perRandWave.name}) {
    eng::GameObject* ripple = BuildTemplate(name);
    ASSERT_NE(ripple, nullptr);
    auto* animator = ripple->GetComponent<eng::Animator>();
    // Without an animator nothing can drive the colour, so there is nothing to check for this
    // ripple.
    if (!animator) continue;
    // Parses the file again and does not use StatesOf, because that returns state names alone and
    // the tracks are needed here.
    auto text = eng::ReadDataFile(folders, "animations/" + animator->controller.name + ".json");
    ASSERT_TRUE(text) << name;
    eng::Json doc;
    eng::AnimationController parsed;
    std::string error;
    ASSERT_TRUE(eng::ParseJson(*text, doc, error) && eng::ParseController(doc, parsed, error)) << error;
    for (const auto& layer : parsed.layers)
      for (const auto& state : layer.states)
        for (const auto& track : state.tracks)
          EXPECT_FALSE(track.path.empty() && track.property == eng::AnimProperty::Alpha)
              << name << ": state " << state.name << " drives the ripple's own alpha";
  }
}

}  // namespace

}  // namespace game
