// The game manager's handlers on the SDK's and the service client's event hubs, which outlive
// every manager.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/world.h"
#include "sdk_bridge/tavi_event.h"
#include "service_client/extend_service.h"
#include "service_client/orin_client.h"
#include "service_client/profile_service.h"
#include "support/stage_fixture.h"

namespace game {

namespace {

using core_test::GameHarness;

struct HubEvent {
  const char* name;
  std::function<std::size_t()> handlers;
  std::function<void()> raise;
};

// Every event the manager subscribes to, with a raise of a plain record.
std::vector<HubEvent> ManagersEvents() {
  Tavi::TaviEvent& sdk = Tavi::TaviEvent::Instance();
  Orin::OrinClient& client = Orin::OrinClient::Instance();
  Orin::IProfileService& profile = client.GetProfileService();
  Orin::IExtendService& extend = client.GetExtendService();
  return {
      {"login", [&] { return sdk.LoginEvent.Count(); }, [&] { sdk.LoginEvent.Raise(Tavi::LoginRet{}); }},
      {"wake-up", [&] { return sdk.WakeupEvent.Count(); }, [&] { sdk.WakeupEvent.Raise(Tavi::WakeupRet{}); }},
      {"sign-in", [&] { return client.SignInEvent.Count(); }, [&] { client.SignInEvent.Raise(Orin::OrinResult{}); }},
      {"sign-out", [&] { return client.SignOutEvent.Count(); }, [&] { client.SignOutEvent.Raise(Orin::OrinResult{}); }},
      {"state change", [&] { return client.StateChangeEvent.Count(); },
       [&] { client.StateChangeEvent.Raise(Orin::SigningState::SignedOut, Orin::OrinResult{}); }},
      {"real name", [&] { return extend.CheckRealNameEvent.Count(); },
       [&] { extend.CheckRealNameEvent.Raise(Orin::RealNameResponse{}); }},
      {"cloud save sent", [&] { return profile.FlushRemoteDataEvent.Count(); },
       [&] { profile.FlushRemoteDataEvent.Raise(Orin::FlushDataResponseInfo{}); }},
      {"cloud save loaded", [&] { return profile.LoadRemoteDataEvent.Count(); },
       [&] { profile.LoadRemoteDataEvent.Raise(Orin::LoadDataResponseInfo{}); }},
  };
}

std::vector<std::size_t> HandlerCounts(const std::vector<HubEvent>& events) {
  std::vector<std::size_t> counts;
  for (const HubEvent& event : events) counts.push_back(event.handlers());
  return counts;
}

// The UI manager listens to the login too; only the game manager's own handler goes with it.
TEST(ServiceHandlers, TheManagersHandlerOnEachHubGoesWhenItIsDestroyed) {
  const std::vector<HubEvent> events = ManagersEvents();
  GameHarness game;
  game.StartGame();
  const std::vector<std::size_t> running = HandlerCounts(events);
  game.world().Destroy(&game.manager().object());
  game.run.StepFrames(1);
  const std::vector<std::size_t> after = HandlerCounts(events);
  for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(running[i], after[i] + 1) << events[i].name;
}

// A world torn down whole runs no destroy hooks, so its manager's handlers stay on the hubs;
// each finds its manager gone and does nothing.
TEST(ServiceHandlers, AHandlerWhoseManagerHasGoneDoesNothing) {
  const std::vector<HubEvent> events = ManagersEvents();
  {
    GameHarness game;
    game.StartGame();
  }
  std::vector<std::string> lines;
  const int listener = eng::AddLogListener([&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
  for (const HubEvent& event : events) {
    event.raise();
    EXPECT_TRUE(lines.empty()) << event.name << ": " << lines.front();
    lines.clear();
  }
  eng::RemoveLogListener(listener);
}

}  // namespace

}  // namespace game
