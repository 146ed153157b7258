// The game's own service client against the real liborin.so and libdevuvazido.so, loaded by
// name from beside this program: start-up, a sign-in answered through the platform core that
// liborin.so shares with the game, the account record and a cloud save.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "native/standin/standin_files.h"
#include "native/standin/standin_root.h"
#include "platform/log.h"
#include "service_client/extend_service.h"
#include "service_client/orin_client.h"
#include "service_client/orin_native.h"
#include "service_client/profile_service.h"
#include "service_client/verdex_object_manager.h"

namespace {

// Uses the client's process-wide instances, so the order matters: the root variable is set before
// anything is loaded, and the listeners are added before Initialize so that they miss nothing.
TEST(ServiceSmoke, TheGameLoadsBothLibrariesBesideItAndSignsIn) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "rs_service_smoke";
  std::filesystem::remove_all(root);
  ::setenv(standin::kRootVariable, root.c_str(), 1);
  std::vector<std::string> problems;
  eng::SetLogEcho(false);
  eng::AddLogListener([&problems](eng::LogLevel level, std::string_view line) {
    // Gathers everything logged above Info. The list is checked at the very end, so a warning at
    // any step fails the test.
    if (level > eng::LogLevel::Info) problems.emplace_back(line);
  });

  Orin::OrinClient& client = Orin::OrinClient::Instance();
  std::vector<std::string> events;
  client.StateChangeEvent.Add(&events, [&events](Orin::SigningState state, const Orin::OrinResult&) {
    events.push_back("state " + Orin::CodeText(state));
  });
  client.SignInEvent.Add(&events, [&events](const Orin::OrinResult& r) { events.push_back("sign-in " + r.ToString()); });
  Orin::OrinInitInfo info;
  info.AutoReSignIn = false;
  ASSERT_TRUE(client.Initialize(info));
  ASSERT_FALSE(Orin::native::ServiceMissing());

  Orin::OrinLoginRet login;
  login.Platform = 1;
  // The id has to be made for the platform named in the record, here 1; the service refuses a
  // record whose id belongs to another platform.
  login.OpenId = standin::OpenIdFor("player", 1);
  Orin::OrinLoginTokenRet access;
  access.Type = Orin::OrinLoginTokenRet::kTokenAccess;
  access.Desc = "smoke-access";
  login.Token.push_back(access);
  client.SetLoginRet(login, "smoke-app");
  client.SignIn(Orin::ChannelType::Tallo);
  // SignIn only queues its answers. One pump brings all three to the events, in the order listed
  // below.
  Orin::VerdexObjectManager::Instance().Pump(1.0f / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"state SigningIn", "state SignedIn", "sign-in Success, 0, 0, signed in"}));

  Orin::OrinAccountInfo account;
  EXPECT_TRUE(client.GetExtendService().GetRecord(account).IsSuccess());
  EXPECT_EQ(account.OpenId, Orin::Text(standin::OpenIdFor("player", 1)));
  const std::string progress = "{}";
  // The first 2 is the length in bytes of "{}". The file is read only after another pump.
  client.GetProfileService().FlushRemoteData({reinterpret_cast<const std::uint8_t*>(progress.data()), 2}, 2);
  Orin::VerdexObjectManager::Instance().Pump(1.0f / 60);
  EXPECT_EQ(standin::ReadFile(root / "orin" / "cloud" / (*account.OpenId + ".save")), progress);

  // One platform core for both: the one liborin.so needs is the one the game opened.
  void* core = dlopen("libdevuvazido.so", RTLD_NOW | RTLD_NOLOAD);
  // RTLD_NOLOAD loads nothing: it returns a handle only if the library is already in the process.
  // It still takes a reference, which the dlclose calls below give back.
  void* service = dlopen("liborin.so", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(core, nullptr) << dlerror();
  ASSERT_NE(service, nullptr) << dlerror();
  Dl_info where{};
  // dlsym on a handle also searches that library's dependencies, so finding the symbol does not
  // prove where it lives. dladdr names the file that really contains it.
  ASSERT_NE(dladdr(dlsym(core, "addPlatformObject"), &where), 0);
  EXPECT_EQ(std::filesystem::path(where.dli_fname).filename(), "libdevuvazido.so");
  dlclose(core);
  dlclose(service);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
