/*
 * Gives each test its own root directory, adapter, crash agent and world. SetUp finishes leftover
 * adapter work before replacing anything, and TearDown drains and empties the queue before the
 * world goes.
 */
#include "support/sdk_fixture.h"

#include <cstdlib>
#include <fstream>

#include "native/standin/standin_root.h"
#include "native/tavi/tavi_adapter.h"
#include "sdk_bridge/message_queue.h"
#include "sdk_bridge/quilo_agent.h"

namespace sdk_test {

void EmptyCallbackQueue() {
  while (Tavi::MessageQueue::Shared().Pop()) {
  }
}

void SdkTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The path is the same on every run, for example
  // rs_sdk_tests/SdkRoad.StartUpWithTheAdapterLogsNoError, so old files are removed first.
  root = std::filesystem::temp_directory_path() / "rs_sdk_tests" /
         (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  ::setenv(standin::kRootVariable, root.c_str(), 1);
  ASSERT_EQ(tavi_abi::TaviAdapterDrain(), 0);
  ASSERT_EQ(tavi_abi::TaviAdapterControl(nullptr), TAVI_TRUE);
  adapter = UseInProcessAdapter();
  Tavi::QuiloAgent::Reset();
  EmptyCallbackQueue();
  world = std::make_unique<eng::World>();
}

void SdkTest::TearDown() {
  // The result is ignored here, so clean-up goes on even without a registered bridge.
  tavi_abi::TaviAdapterDrain();
  EmptyCallbackQueue();
  Tavi::QuiloAgent::Reset();
  world.reset();
}

void SdkTest::Control(const std::string& document) {
  // A failed ASSERT leaves this helper but not the test that called it.
  ASSERT_EQ(tavi_abi::TaviAdapterControl(document.c_str()), TAVI_TRUE) << document;
}

void SdkTest::Drain() { ASSERT_EQ(tavi_abi::TaviAdapterDrain(), 0) << "no bridge registered"; }

void SdkTest::Frames(int count) {
  for (int i = 0; i < count; ++i) world->RunFrame(1.0 / 60);
}

std::vector<std::string> SdkTest::Lines(const std::filesystem::path& relative) const {
  std::vector<std::string> lines;
  std::ifstream in(root / relative);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace sdk_test
