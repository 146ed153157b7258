#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/world.h"
#include "support/in_process_adapter.h"
#include "support/log_lines.h"

namespace sdk_test {

// One SDK test: a temporary stand-in root (so login records, shares and crash reports land
// there), the stand-in adapter served in-process with no control document, an empty callback
// queue, a fresh crash agent and a world to step.
class SdkTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Hands the adapter a control document.
  void Control(const std::string& document);
  // Waits until the adapter's worker has delivered every answer.
  void Drain();
  void Frames(int count);
  // The lines of a JSON-lines file under the root; none when it is missing.
  std::vector<std::string> Lines(const std::filesystem::path& relative) const;

  std::filesystem::path root;
  std::shared_ptr<InProcessAdapter> adapter;
  LogLines log;
  std::unique_ptr<eng::World> world;
};

// Throws away whatever an earlier case left in the callback queue.
void EmptyCallbackQueue();

}  // namespace sdk_test
