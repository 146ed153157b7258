/*
 * Drives a World frame by frame and compares the hook lines its Recorder components leave in a
 * shared log, so the order of create, activate, first-frame, step and destroy hooks is pinned
 * exactly. Scenes and templates come from in-memory JSON installed into the world. Each test sets
 * up objects, runs frames, and takes the log at the points where order matters; handles and finds
 * are checked alongside to show when an object stops being reachable.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/world.h"
#include "support/hook_log.h"
#include "support/memory_data.h"

namespace eng {
namespace {

using test::HookLog;
using test::Recorder;

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is static and outlives a test, so lines left by an earlier one would show up in the
    // first expectation here.
    HookLog::Lines().clear();
    data.Install(world);
  }
  // Returns the lines and empties the log in one step, so each expectation covers just what
  // happened since the previous take.
  std::vector<std::string> TakeLog() { return std::exchange(HookLog::Lines(), {}); }
  void Frame() { world.RunFrame(1.0 / 60); }

  World world;
  test::MemoryData data;
};

TEST_F(LifecycleTest, BatchRunsEveryCreateHookBeforeAnyFirstFrameHook) {
  data.Template("Pair", R"({"name": "A", "components": [{"type": "Recorder"}],
    "children": [{"name": "B", "components": [{"type": "Recorder"}]},
                 {"name": "Off", "active": false, "components": [{"type": "Recorder"}]}]})");
  GameObject* a = world.Instantiate("Pair");
  ASSERT_NE(a, nullptr);
  // Synchronous: code right after Instantiate sees initialised objects.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.create", "A.activate", "B.create", "B.activate"}));
  Frame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.first", "B.first", "A.step", "B.step"}));
  // An object that starts inactive gets its create hook on its first activation, not at
  // Instantiate. Its first-frame hook still waits for the next frame, where it runs ahead of the
  // steps of older objects.
  a->Find("Off")->SetActive(true);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Off.create", "Off.activate"}));
  Frame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Off.first", "A.step", "B.step", "Off.step"}));
  // Toggling the root repeats the activate hook down the whole subtree, but create and first-frame
  // hooks are not run again.
  a->SetActive(false);
  a->SetActive(true);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.activate", "B.activate", "Off.activate"}));
}

TEST_F(LifecycleTest, SceneLoadDestroysThenCreatesThenNotifiesThenFirstFrame) {
  data.Scene("One", R"([{"name": "Old", "components": [{"type": "Recorder"}]},
                        {"name": "Keeper", "components": [{"type": "Recorder"}]}])");
  data.Scene("Two", R"([{"name": "New", "components": [{"type": "Recorder"}]}])");
  ASSERT_TRUE(world.LoadSceneNow("One"));
  GameObject* keeper = world.FindByName("Keeper");
  keeper->MarkSurviveLoads();
  // Adopted is not marked itself; it outlives the load because its parent is marked.
  GameObject* adopted = world.CreateObject("Adopted", keeper);
  Recorder* listener = keeper->GetComponent<Recorder>();
  world.OnSceneLoaded(*listener, [](const std::string& name) { HookLog::Lines().push_back("loaded " + name); });
  EXPECT_EQ(world.currentSceneName(), "One");
  Frame();
  TakeLog();

  // The load is queued, so the coming frame still steps both old objects before Old is destroyed.
  // New is then created and activated, the listener is told, and New's first-frame hook falls in
  // the frame after.
  world.LoadScene("Two");
  EXPECT_EQ(world.FindByName("Old")->name(), "Old") << "the load waits for the end of the frame";
  Frame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Old.step", "Keeper.step", "Old.destroyed", "New.create",
                                                 "New.activate", "loaded Two"}));
  EXPECT_EQ(world.FindByName("Old"), nullptr);
  EXPECT_EQ(world.FindByName("Adopted"), adopted) << "children of survivors survive";
  EXPECT_EQ(world.FindByName("New")->GetComponent<Recorder>()->sceneAtCreate, "Two")
      << "create hooks see the scene they belong to";
  Frame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"New.first", "Keeper.step", "New.step"}));
}

TEST_F(LifecycleTest, BadSceneChangesNothing) {
  data.Scene("Good", R"([{"name": "Here", "components": [{"type": "Recorder"}]}])");
  data.Scene("UnknownType", R"([{"name": "X", "components": [{"type": "NoSuchComponent"}]}])");
  data.Scene("BadField", R"([{"name": "X", "components": [{"type": "Recorder", "label": 5}]}])");
  // Written straight into the file map because this text is not valid JSON. Among the names tried
  // below, "Missing" has no entry at all and "../Good" tries to climb out of the scene folder.
  data.files["scenes/NotJson.json"] = "{objects: [";
  ASSERT_TRUE(world.LoadSceneNow("Good"));
  TakeLog();
  // Echo is a global switch, turned off just around loads that are expected to fail and turned on
  // again afterwards.
  SetLogEcho(false);
  for (const char* bad : {"UnknownType", "BadField", "NotJson", "Missing", "../Good"}) {
    EXPECT_FALSE(world.LoadSceneNow(bad)) << bad;
    EXPECT_NE(world.FindByName("Here"), nullptr) << bad;
    EXPECT_EQ(world.FindByName("X", true), nullptr) << bad;
  }
  SetLogEcho(true);
  // An empty log proves that no destroy hook ran on the old scene and no create hook on a
  // half-built new one: a scene is refused before the current one is touched.
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* parent = world.CreateObject("Parent");
  parent->SetTag("Thing");
  parent->AddComponent<Recorder>();
  GameObject* child = world.CreateObject("Child", parent);
  ObjectRef parentRef(parent), childRef(child);
  Frame();
  TakeLog();

  // Destroy only marks the object. Until the frame ends it can still be found by tag and path, its
  // handles still resolve, and it still receives a step.
  world.Destroy(parent);
  world.Destroy(parent);  // a repeat changes nothing
  EXPECT_EQ(world.FindWithTag("Thing"), parent);
  EXPECT_EQ(world.FindPath("Parent/Child"), child);
  EXPECT_TRUE(parentRef);
  Frame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Parent.step", "Parent.destroyed"}));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef) << "destruction is recursive";
  EXPECT_EQ(world.FindWithTag("Thing"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
  GameObject* o = world.CreateObject("Later");
  ObjectRef ref(o);
  world.Destroy(o, 0.5);
  // 29 frames of 1/60 s make about 0.483 s, short of the 0.5 s delay; the 30th frame reaches it.
  for (int i = 0; i < 29; ++i) Frame();
  EXPECT_TRUE(ref);
  Frame();
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, HandlesNeverMatchALaterOccupant) {
  GameObject* first = world.CreateObject("First");
  ObjectRef stale(first);
  Handle<Recorder> staleComponent(first->AddComponent<Recorder>());
  // The frame must run so that First is really freed before Second is made. Second may then take
  // over its place, and the old handles must stay empty instead of resolving to the newcomer.
  world.Destroy(first);
  Frame();
  GameObject* second = world.CreateObject("Second");
  second->AddComponent<Recorder>();
  EXPECT_FALSE(stale);
  EXPECT_FALSE(staleComponent);
  EXPECT_EQ(stale.get(), nullptr);
}

TEST_F(LifecycleTest, FindsUseCreationOrderAndTagFindsSkipInactive) {
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b");
  GameObject* c = world.CreateObject("c", b);
  for (auto* o : {a, b, c}) o->SetTag("T");
  a->AddComponent<Recorder>();
  c->AddComponent<Recorder>();
  EXPECT_EQ(world.FindAllWithTag("T"), (std::vector<GameObject*>{a, b, c}));
  // Switching b off also hides its child c, so the tag search is left with a. The typed search
  // skips c's Recorder too, unless its flag asks for inactive objects.
  b->SetActive(false);
  EXPECT_EQ(world.FindAllWithTag("T"), (std::vector<GameObject*>{a}));
  EXPECT_EQ(world.FindAllOf<Recorder>().size(), 1u);
  EXPECT_EQ(world.FindAllOf<Recorder>(true).size(), 2u);
  EXPECT_EQ(world.FindPath("b/c"), c) << "paths include inactive objects";
}

TEST_F(LifecycleTest, MessagesByTagReachOnlyRegisteredMethods) {
  GameObject* a = world.CreateObject("a");
  GameObject* plain = world.CreateObject("plain");
  a->SetTag("Text");
  plain->SetTag("Text");
  a->AddComponent<Recorder>();
  // Drops the lines logged while the Recorder was added, leaving just those caused by the
  // messages.
  TakeLog();
  // The object "plain" carries the tag but has no component to take the message, and a method name
  // nobody registered is passed over without a line.
  world.SendMessageToTag("Text", "Ping");
  world.SendMessageToTag("Text", "NotAMethod");
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a.ping"}));
}

TEST_F(LifecycleTest, FieldsAndReferencesComeFromData) {
  data.Template("Labelled", R"({"name": "Root", "position": [1, 2], "scale": 2,
    "components": [{"type": "Recorder", "label": "named"}],
    "children": [{"name": "Kid", "position": [1, 0, 3]}]})");
  // The position argument replaces the template's [1, 2] and is not added to it. The kid's offset
  // is scaled by the root's 2, so x is 10 + 2 * 1 = 12 and z is 2 * 3 = 6.
  GameObject* root = world.Instantiate("Labelled", Vec3{10, 0, 0});
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetComponent<Recorder>()->label, "named");
  EXPECT_EQ(root->position(), (Vec3{10, 0, 0}));
  EXPECT_EQ(root->Find("Kid")->position(), (Vec3{12, 0, 6})) << "local offsets scale with the parent";
}

}  // namespace
}  // namespace eng
