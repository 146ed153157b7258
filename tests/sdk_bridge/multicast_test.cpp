/*
 * Checks that a Multicast event calls its handlers in the order they were added, logs a throwing
 * one and goes on to the next, and gives up one subscription per Remove.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/log.h"
#include "sdk_bridge/multicast.h"

namespace {

TEST(Multicast, RaisesInOrderAndSurvivesAThrowingHandler) {
  Tavi::Multicast<int> event("TestEvent");
  std::vector<std::string> heard;
  // Only the addresses of these matter: they are the owner keys, and a holds two subscriptions.
  int a = 0, b = 0;
  event.Add(&a, [&](int v) { heard.push_back("a" + std::to_string(v)); });
  event.Add(&b, [&](int) { throw std::runtime_error("boom"); });
  event.Add(&a, [&](int v) { heard.push_back("a2-" + std::to_string(v)); });
  std::vector<std::string> errors;
  eng::SetLogEcho(false);
  const int listener = eng::AddLogListener([&](eng::LogLevel level, std::string_view line) {
    if (level == eng::LogLevel::Error) errors.emplace_back(line);
  });
  event.Raise(7);
  eng::RemoveLogListener(listener);
  eng::SetLogEcho(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"a7", "a2-7"}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("TestEvent"), std::string::npos);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);

  // Takes a2 and leaves a's first handler, so Raise(1) yields just a1.
  event.Remove(&a);  // the last subscription of that owner
  heard.clear();
  event.Remove(&b);
  event.Raise(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1"}));
  EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
