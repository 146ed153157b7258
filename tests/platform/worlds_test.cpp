#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/component_type.h"
#include "platform/world.h"

namespace eng {
namespace {

// Waits in its own world and notes that world's frame when it wakes.
class WorldClock : public Component {
 public:
  std::vector<long long> wokeAt;

  Routine WaitThenNote(double seconds) {
    co_await Wait(seconds);
    wokeAt.push_back(world().time().frameCount);
  }
};

}  // namespace
}  // namespace eng

RS_REGISTER_COMPONENT(eng::WorldClock, "WorldClock") {}

namespace eng {
namespace {

constexpr double kDt = 1.0 / 60;

// One world with an object and a component, and handles to both kept outside the world.
struct Populated {
  std::unique_ptr<World> world = std::make_unique<World>();
  GameObject* object = world->CreateObject("probe");
  WorldClock* clock = object->AddComponent<WorldClock>();
  ObjectRef objectRef{object};
  Handle<WorldClock> clockRef{clock};
};

TEST(Worlds, HandlesResolveInTheirOwnWorldWhateverTheOrderOfDestruction) {
  std::array<int, 3> order = {0, 1, 2};
  do {
    SCOPED_TRACE("destroyed in the order " + std::to_string(order[0]) + std::to_string(order[1]) +
                 std::to_string(order[2]));
    std::array<Populated, 3> worlds;
    std::vector<ObjectRef> destroyedRefs;
    std::vector<Handle<WorldClock>> destroyedClocks;
    std::array<bool, 3> alive = {true, true, true};
    for (int gone : order) {
      worlds[gone].world.reset();
      alive[gone] = false;
      destroyedRefs.push_back(worlds[gone].objectRef);
      destroyedClocks.push_back(worlds[gone].clockRef);

      // The current world is the live one made last, never a destroyed one.
      World* expectedCurrent = nullptr;
      for (int i = 0; i < 3; ++i)
        if (alive[i]) expectedCurrent = worlds[i].world.get();
      EXPECT_EQ(World::Current(), expectedCurrent);

      for (int i = 0; i < 3; ++i) {
        if (!alive[i]) continue;
        EXPECT_EQ(worlds[i].objectRef.get(), worlds[i].object) << "world " << i;
        EXPECT_EQ(worlds[i].clockRef.get(), worlds[i].clock) << "world " << i;
      }
      for (const ObjectRef& ref : destroyedRefs) EXPECT_FALSE(ref);
      for (const Handle<WorldClock>& ref : destroyedClocks) EXPECT_FALSE(ref);
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(Worlds, AWorldMadeAfterADestroyedOneNeverAnswersItsHandles) {
  auto first = std::make_unique<Populated>();
  ObjectRef stale = first->objectRef;
  Handle<WorldClock> staleClock = first->clockRef;
  first.reset();
  // The new world takes the freed number and the same first slots.
  Populated second;
  EXPECT_FALSE(stale);
  EXPECT_FALSE(staleClock);
  EXPECT_EQ(second.objectRef.get(), second.object);
}

TEST(Worlds, ARoutineWaitsOnItsOwnWorldsClockWhileAnotherIsCurrent) {
  Populated a;
  for (int i = 0; i < 30; ++i) a.world->RunFrame(kDt);
  Populated b;  // current from here on, with a clock still at zero
  ASSERT_EQ(World::Current(), b.world.get());

  a.clock->StartRoutine(a.clock->WaitThenNote(0.5));
  for (int i = 0; i < 40; ++i) {
    a.world->RunFrame(kDt);
    b.world->RunFrame(kDt);
  }
  EXPECT_EQ(a.clock->wokeAt, (std::vector<long long>{60})) << "half a second after frame 30 of its own world";
  EXPECT_TRUE(b.clock->wokeAt.empty());
}

}  // namespace
}  // namespace eng
