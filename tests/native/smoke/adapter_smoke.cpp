// The game's own binding against the real libTaviAdapter.so, loaded by name from beside this
// program: start-up, a login delivered by the library's thread, and its test-only entries.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "native/standin/standin_root.h"
#include "platform/log.h"
#include "sdk_bridge/message_center.h"
#include "sdk_bridge/tavi_event.h"
#include "sdk_bridge/vu_platform.h"

namespace {

TEST(AdapterSmoke, TheGameLoadsTheLibraryBesideItAndLogsIn) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "rs_adapter_smoke";
  std::filesystem::remove_all(root);
  ::setenv(standin::kRootVariable, root.c_str(), 1);
  std::vector<std::string> problems;
  eng::SetLogEcho(false);
  eng::AddLogListener([&problems](eng::LogLevel level, std::string_view line) {
    if (level > eng::LogLevel::Info) problems.emplace_back(line);
  });

  Tavi::ITavi& sdk = Tavi::VuPlatform::Instance();
  sdk.Init();
  ASSERT_FALSE(Tavi::VuPlatform::AdapterMissing());
  EXPECT_TRUE(problems.empty()) << problems.front();

  std::vector<int> logins;
  Tavi::TaviEvent::Instance().LoginEvent.Add(&logins, [&logins](const Tavi::LoginRet& r) { logins.push_back(r.flag); });
  sdk.VuLogin(Tavi::ePlatform_Kesto);

  // The library is already loaded: opening it again by name gives the same one.
  void* library = dlopen("libTaviAdapter.so", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr) << dlerror();
  auto drain = reinterpret_cast<int (*)()>(dlsym(library, "TaviAdapterDrain"));
  ASSERT_NE(drain, nullptr);
  EXPECT_EQ(drain(), 0);
  while (Tavi::MessageCenter::DispatchNext()) {
  }
  EXPECT_EQ(logins, (std::vector<int>{0}));
  EXPECT_TRUE(std::filesystem::exists(root / "tavi" / "login_record.json"));
  EXPECT_EQ(sdk.VuGetLoginRecord().flag, 0);
  EXPECT_TRUE(sdk.VuLogout());
  dlclose(library);
}

}  // namespace
