// The native object bridge: ids and announcements, the per-frame pump, quit, pause and stop,
// and the eight callbacks, which reach only the handlers a class lists.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/object.h"
#include "platform/world.h"
#include "service_client/extend_service.h"
#include "service_client/orin_client.h"
#include "service_client/profile_service.h"
#include "service_client/verdex_object_manager.h"
#include "service_client/verdex_pump.h"
#include "support/log_capture.h"
#include "support/probe_object.h"
#include "support/recording_core.h"

namespace {

using Orin::Bytes;
using Orin::VerdexObjectManager;
using service_test::CoreCall;
using service_test::CoreCalls;
using service_test::ProbeObject;

// Gives each case a new recording core and an empty call list. The bridge itself is one instance
// for the whole process, so ids keep growing from case to case, and most cases compare an id with
// the probe's own ObjectId instead of a fixed number.
class VerdexBridge : public ::testing::Test {
 protected:
  void SetUp() override {
    // This orin library has an empty table, so no entry can be found in it; the cases here need
    // only the core.
    VerdexObjectManager::UseNativeLibraries(std::make_shared<service_test::TableLibrary>("orin"),
                                            service_test::RecordingCore());
    // Cleared last, so that anything recorded while the libraries are being set does not count for
    // the case.
    CoreCalls().clear();
  }
  static VerdexObjectManager& bridge() { return VerdexObjectManager::Instance(); }
  // Every frame lasts 0.1 seconds; cases that check tick times or timers rely on that step.
  static void Pump(int frames = 1) {
    for (int i = 0; i < frames; ++i) bridge().Pump(0.1f);
  }
  service_test::LogCapture log;
};

TEST_F(VerdexBridge, TheClientIsFirstAfterTheEightCallbacks) {
  // Ids 1 to 3 and the eight setter calls can be expected only while no bridge exists yet. Had an
  // earlier case created it, the ids would already be used up.
  if (VerdexObjectManager::Created()) GTEST_SKIP() << "needs a process of its own, as ctest runs it";
  VerdexObjectManager::UseNativeLibraries(std::make_shared<service_test::TableLibrary>("orin"),
                                          service_test::RecordingCore());
  // The order of these three accesses is what gives the client id 1, the profile service 2 and the
  // extend service 3.
  Orin::OrinClient& client = Orin::OrinClient::Instance();
  client.GetProfileService();
  client.GetExtendService();
  const std::vector<CoreCall> expected{
      {"setVerdexSendMessageCallback", 0, ""},
      {"setVerdexSendStructCallback", 0, ""},
      {"setVerdexSendResultCallback", 0, ""},
      {"setVerdexSendResultStructCallback", 0, ""},
      {"setVerdexSendBufferCallback", 0, ""},
      {"setVerdexSendResultBufferCallback", 0, ""},
      {"setVerdexSendResultStructBufferCallback", 0, ""},
      {"setVerdexSendVoidMethodCallback", 0, ""},
      {"addPlatformObject", 1, "Orin.OrinClientImpl"},
      {"addPlatformObject", 2, "Orin.ProfileService"},
      {"addPlatformObject", 3, "Orin.ExtendService"},
  };
  EXPECT_EQ(CoreCalls(), expected);
  // Being announced to the core and being ticked are separate: the profile service has an id but
  // gets no frame updates.
  EXPECT_TRUE(bridge().IsTicked(&client));
  EXPECT_FALSE(bridge().IsTicked(&Orin::ProfileService::Instance()));
}

TEST_F(VerdexBridge, IdsFollowCreationAndOnlyRegisteredObjectsAreAnnounced) {
  ProbeObject first;
  // Created between the two others on purpose: it takes no id, so first and second still get
  // neighbouring ones.
  ProbeObject hidden(false);
  ProbeObject second;
  EXPECT_EQ(second.ObjectId, first.ObjectId + 1);
  EXPECT_EQ(hidden.ObjectId, 0u);
  EXPECT_EQ(service_test::CoreCallsOf("addPlatformObject"),
            (std::vector<CoreCall>{{"addPlatformObject", first.ObjectId, "Test.ProbeObject"},
                                   {"addPlatformObject", second.ObjectId, "Test.ProbeObject"}}));
  bridge().AddObject(&first);
  EXPECT_EQ(service_test::CoreCallsOf("addPlatformObject").size(), 2u) << "a known id is not announced again";
  EXPECT_EQ(bridge().Find(first.ObjectId), &first);
  // 0 is the id of an object that was not registered, such as hidden, so looking it up must not
  // return one.
  EXPECT_EQ(bridge().Find(0), nullptr);
}

TEST_F(VerdexBridge, CallbacksReachOnlyListedHandlersOfTheirShape) {
  ProbeObject probe;
  const std::uint64_t id = probe.ObjectId;
  const std::uint8_t data[] = {1, 2, 3};
  int pointee = 0;
  std::optional<Bytes> timeout;
  Orin::Result(Orin::ErrorCode::Timeout).Encode(timeout);
  // Two bytes that do not decode as a result, for the step where no handler may run.
  const std::uint8_t broken[] = {0, 0};
  using M = VerdexObjectManager;
  struct Step {
    const char* what;
    std::function<void()> call;
    // The single line the probe has to record for the step.
    const char* reaches;  // null: nothing
  };
  // Odd lengths and null buffers still reach the handler, with empty bytes. Null result bytes are
  // treated in two ways: onSendResultStruct delivers an Unknown result, while
  // onSendResultStructBuffer drops the call. Names must match exactly, including case, and the
  // handler must have the shape of the callback, so OnValueBuffer is not reached through
  // onSendBuffer.
  const Step steps[] = {
      {"a buffer", [&] { M::onSendBuffer(id, "OnBuffer", data, 3); }, "OnBuffer 3 bytes 1 2 3"},
      {"part of it", [&] { M::onSendBuffer(id, "OnBuffer", data, 2); }, "OnBuffer 2 bytes 1 2"},
      {"length 0", [&] { M::onSendBuffer(id, "OnBuffer", data, 0); }, "OnBuffer 0 bytes"},
      {"a negative length", [&] { M::onSendBuffer(id, "OnBuffer", data, -4); }, "OnBuffer 0 bytes"},
      {"a null buffer", [&] { M::onSendBuffer(id, "OnBuffer", nullptr, 5); }, "OnBuffer 0 bytes"},
      {"a value and a null buffer", [&] { M::onSendResultBuffer(id, "OnValueBuffer", 7, nullptr, 4); },
       "OnValueBuffer 7 0 bytes"},
      {"a text", [&] { M::onSendMessage(id, "OnText", "hi"); }, "OnText hi"},
      {"no text", [&] { M::onSendMessage(id, "OnText", nullptr); }, "OnText (none)"},
      {"a pointer", [&] { M::onSendStruct(id, "OnPointer", &pointee); }, "OnPointer set"},
      {"a value", [&] { M::onSendResult(id, "OnValue", -3); }, "OnValue -3"},
      {"no result bytes", [&] { M::onSendResultStruct(id, "OnResult", nullptr, 9); }, "OnResult Unknown"},
      {"result bytes", [&] { M::onSendResultStruct(id, "OnResult", timeout->data(), 16); }, "OnResult Timeout"},
      {"result bytes that do not decode", [&] { M::onSendResultStruct(id, "OnResult", broken, 2); }, nullptr},
      {"a result and a buffer", [&] { M::onSendResultStructBuffer(id, "OnResultBuffer", timeout->data(), 16, data, 1); },
       "OnResultBuffer Timeout 1 bytes 1"},
      {"a buffer without result bytes", [&] { M::onSendResultStructBuffer(id, "OnResultBuffer", nullptr, 0, data, 1); },
       nullptr},
      {"a void method", [&] { M::onSendVoidMethod(id, 42); }, "void method 42"},
      {"another shape", [&] { M::onSendBuffer(id, "OnValueBuffer", data, 3); }, nullptr},
      {"a method not listed", [&] { M::onSendBuffer(id, "Unlisted", data, 3); }, nullptr},
      {"another case", [&] { M::onSendBuffer(id, "onbuffer", data, 3); }, nullptr},
      {"no handler name", [&] { M::onSendBuffer(id, nullptr, data, 3); }, nullptr},
      {"an id never registered", [&] { M::onSendBuffer(id + 1000, "OnBuffer", data, 3); }, nullptr},
      {"a void method of an unknown id", [&] { M::onSendVoidMethod(id + 1000, 1); }, nullptr},
  };
  for (const Step& step : steps) {
    // One probe serves all steps, so lines of the previous step must go first.
    probe.calls.clear();
    step.call();
    // Compares the whole list, so a handler that runs twice fails the step as well as one that
    // does not run.
    EXPECT_EQ(probe.calls, step.reaches ? std::vector<std::string>{step.reaches} : std::vector<std::string>{})
        << step.what;
  }
}

TEST_F(VerdexBridge, AFailingHandlerStopsAtTheCallback) {
  ProbeObject probe;
  const std::uint8_t data[] = {1};
  EXPECT_NO_THROW(VerdexObjectManager::onSendBuffer(probe.ObjectId, "Throws", data, 1));
  // The exception ends inside the callback and leaves exactly one log line carrying its message.
  EXPECT_EQ(log.Containing("the handler broke").size(), 1u);
}

TEST_F(VerdexBridge, ThePumpTicksCountsDownAndDropsMarkedObjects) {
  ProbeObject ticked(true, true);
  ProbeObject registered;
  // At 0.1 per frame, 0.15 runs out in the second frame. The third frame is there to show that the
  // timer does not fire again by itself.
  ticked.UpdateTimeLeft = 0.15f;
  Pump(3);
  EXPECT_EQ(ticked.ticks, (std::vector<float>{0.1f, 0.1f, 0.1f}));
  EXPECT_EQ(ticked.calls, std::vector<std::string>{"OnTimeOut"}) << "the timer fires once per arming";
  EXPECT_TRUE(registered.ticks.empty());

  // Destroy() only marks the object. The bridge still finds it until the next pump, which drops
  // it.
  ticked.Destroy();
  registered.Destroy();
  EXPECT_EQ(bridge().Find(ticked.ObjectId), &ticked) << "a marked object stays until the next pump";
  Pump();
  // Still the three ticks from before: the pump that drops a marked object does not tick it first.
  EXPECT_EQ(ticked.ticks.size(), 3u);
  EXPECT_FALSE(bridge().IsTicked(&ticked));
  EXPECT_EQ(bridge().Find(ticked.ObjectId), nullptr);
  EXPECT_EQ(bridge().Find(registered.ObjectId), nullptr);
  EXPECT_EQ(service_test::CoreCallsOf("removePlatformObject"),
            (std::vector<CoreCall>{{"removePlatformObject", ticked.ObjectId, ""},
                                   {"removePlatformObject", registered.ObjectId, ""}}));
  const std::uint8_t data[] = {1};
  // The probe is still alive as a C++ object here, so its calls can be read to show that the
  // removed id led nowhere.
  VerdexObjectManager::onSendBuffer(ticked.ObjectId, "OnBuffer", data, 1);
  EXPECT_EQ(ticked.calls, std::vector<std::string>{"OnTimeOut"}) << "a removed id is never called";
}

TEST_F(VerdexBridge, AnObjectTickedDuringTheWalkIsTickedInTheSameWalk) {
  struct Spawner : ProbeObject {
    Spawner() : ProbeObject(true, true) {}
    void OnUpdate(float dt) override {
      // Keeps the recording of the base class, which this override would otherwise hide.
      ProbeObject::OnUpdate(dt);
      // Made once, in the middle of the bridge's walk over its ticked objects, so the list grows
      // while it is being walked.
      if (!child) child = std::make_unique<ProbeObject>(true, true);
    }
    std::unique_ptr<ProbeObject> child;
  } spawner;
  Pump();
  ASSERT_NE(spawner.child, nullptr);
  // There was only one pump, so this one tick can only come from the walk in which the child was
  // made.
  EXPECT_EQ(spawner.child->ticks.size(), 1u);
}

TEST_F(VerdexBridge, AnObjectThatEndsLeavesTheBridgeAtOnce) {
  std::uint64_t id = 0;
  {
    // Leaves scope without Destroy(), so the removal has to come from the end of the object and
    // cannot wait for a pump.
    ProbeObject gone(true, true);
    id = gone.ObjectId;
  }
  EXPECT_EQ(bridge().Find(id), nullptr);
  EXPECT_EQ(service_test::CoreCallsOf("removePlatformObject"), (std::vector<CoreCall>{{"removePlatformObject", id, ""}}));
  // No expectation follows. The pump and the callback just have to get through without touching
  // the object that has ended.
  Pump();
  const std::uint8_t data[] = {1};
  VerdexObjectManager::onSendBuffer(id, "OnBuffer", data, 1);
}

TEST_F(VerdexBridge, PauseAndStopReachTickedObjectsAndTicksComeBackOnResume) {
  ProbeObject ticked(true, true);
  ProbeObject marked(true, true);
  ProbeObject registered;
  // Pausing is called on the bridge directly here; the next case sends it through a world.
  bridge().OnPause(true);
  bridge().OnPause(false);
  EXPECT_EQ(ticked.calls, (std::vector<std::string>{"OnPause true", "OnPause false"}));
  // An object that is registered but not ticked hears nothing of a pause.
  EXPECT_TRUE(registered.calls.empty());

  bridge().OnStop();
  EXPECT_EQ(ticked.calls.back(), "OnStop");
  Pump();
  EXPECT_TRUE(ticked.ticks.empty()) << "a stopped bridge ticks nothing";
  // Marked while the bridge is stopped, to show that resuming does not bring back every object
  // that was ticked before.
  marked.Destroy();
  bridge().OnResume();
  Pump();
  EXPECT_EQ(ticked.ticks.size(), 1u) << "resumed, the bridge ticks its objects again";
  EXPECT_TRUE(marked.ticks.empty()) << "an object marked while stopped stays out";
}

TEST_F(VerdexBridge, TheWorldsPauseAndResumeReachTheBridgeThroughItsPumpObject) {
  eng::World world;  // the live world made last is the current one
  // The pump object goes into the current world, so the world has to be made first.
  Orin::VerdexPump::EnsureInCurrentWorld();
  world.RunFrame(0.1);
  ProbeObject ticked(true, true);
  // The world is told, not the bridge; the lines in the probe prove that the pump object passes
  // both calls on.
  world.NotifyApplicationPause(true);
  world.NotifyApplicationPause(false);
  EXPECT_EQ(ticked.calls, (std::vector<std::string>{"OnPause true", "OnPause false"}));
}

TEST_F(VerdexBridge, QuitRemovesEveryObjectAndNoCallbackReachesOneAfterwards) {
  // The game's three objects, put back afterwards for the other cases of this process.
  Orin::OrinClient& client = Orin::OrinClient::Instance();
  std::vector<Orin::VerdexObject*> game{&client, &Orin::ProfileService::Instance(), &Orin::ExtendService::Instance()};
  ProbeObject ticked(true, true);
  ProbeObject registered;
  // Cleared after all objects exist, so the list then holds only what OnQuit() causes.
  CoreCalls().clear();
  bridge().OnQuit();
  EXPECT_EQ(ticked.calls, std::vector<std::string>{"OnQuit"});
  std::vector<std::uint64_t> removed;
  for (const CoreCall& call : CoreCalls()) {
    EXPECT_EQ(call.entry, "removePlatformObject");
    removed.push_back(call.objectId);
  }
  // The order of removal is left open, but each id must appear exactly once: neither forgotten nor
  // removed twice.
  for (const Orin::VerdexObject* object : {static_cast<Orin::VerdexObject*>(&ticked), game[0], game[1], game[2]})
    EXPECT_EQ(std::count(removed.begin(), removed.end(), object->ObjectId), 1) << object->TypeName();
  const std::uint8_t data[] = {1};
  VerdexObjectManager::onSendBuffer(ticked.ObjectId, "OnBuffer", data, 1);
  VerdexObjectManager::onSendBuffer(registered.ObjectId, "OnBuffer", data, 1);
  Pump();
  EXPECT_TRUE(ticked.ticks.empty());
  // Covers two things: the callback after quitting did not arrive, and OnQuit itself went only to
  // the ticked probe.
  EXPECT_EQ(registered.calls, std::vector<std::string>{});

  for (Orin::VerdexObject* object : game) bridge().AddObject(object);
  // AddObject() restores the registration; the client was ticked as well, so it is also put back
  // among the updated objects.
  bridge().AddAcceptUpdatedObject(&client);
}

TEST_F(VerdexBridge, TheWorldPumpsTheBridgeEveryFrameFromAPersistentObject) {
  auto world = std::make_unique<eng::World>();
  // Asking for the bridge is what brings its holder into the current world, so this comes after
  // the world is made.
  VerdexObjectManager::Instance();
  eng::GameObject* holder = world->FindByName("", true);
  ASSERT_NE(holder, nullptr);
  EXPECT_TRUE(holder->survivesLoads());
  ProbeObject ticked(true, true);
  // 0.25 is exact in both double and float, so the ticks can be compared without a tolerance.
  world->RunFrame(0.25);
  world->RunFrame(0.25);
  EXPECT_EQ(ticked.ticks, (std::vector<float>{0.25f, 0.25f}));
}

}  // namespace
