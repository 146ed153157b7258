// Several adapter threads delivering at once while the main thread pumps and the game
// subscribes; also run under ThreadSanitizer (docs/native_standins.md).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "sdk_bridge/message_center.h"
#include "sdk_bridge/message_queue.h"
#include "sdk_bridge/tavi_event.h"
#include "support/sdk_fixture.h"

namespace {

using Tavi::MessageCenter;
using Tavi::TaviEvent;

constexpr int kProducers = 6;
constexpr int kMessagesEach = 150;

class ManyProducers : public sdk_test::SdkTest {};

TEST_F(ManyProducers, EveryMessageArrivesOnceInEachThreadsOrder) {
  MessageCenter::Instance(*world);
  TaviEvent& hub = TaviEvent::Instance();
  std::map<int, std::vector<int>> received;  // producer -> sequence numbers, main thread only
  hub.FeedbackEvent.Add(this, [&received](int producer, const Tavi::Text& desc) {
    received[producer].push_back(std::stoi(Tavi::TextOrEmpty(desc)));
  });

  std::atomic<bool> producing{true};
  std::atomic<int> finished{0};
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([p, &finished] {
      for (int i = 0; i < kMessagesEach; ++i) {
        const std::string message = R"({"TaviMethod":"OnFeedbackNotify","flag":)" + std::to_string(p) + R"(,"desc":")" +
                                    std::to_string(i) + "\"}";
        std::free(MessageCenter::MessageConsumer(message.c_str()));
        // The crash queries run on the adapter's threads too.
        if (i % 50 == 0) std::free(MessageCenter::MessageConsumer(R"({"TaviMethod":"OnCrashExtMessageNotify"})"));
      }
      ++finished;
    });
  }
  // Another thread subscribes and unsubscribes while messages are raised.
  std::thread subscriber([&hub, &producing] {
    int owner = 0;
    while (producing.load()) {
      hub.FeedbackEvent.Add(&owner, [](int, const Tavi::Text&) {});
      hub.CrashReportMessageEvent.Add(&owner, [] { return Tavi::Text("busy"); });
      hub.FeedbackEvent.Remove(&owner);
      hub.CrashReportMessageEvent.Remove(&owner);
    }
  });

  // The main thread pumps while the producers deliver, then until the queue is empty.
  const int total = kProducers * kMessagesEach;
  int frames = 0;
  while (finished.load() < kProducers || Tavi::MessageQueue::Shared().Size() > 0) {
    Frames(1);
    ++frames;
  }
  for (std::thread& t : producers) t.join();
  producing = false;
  subscriber.join();
  hub.FeedbackEvent.Remove(this);

  ASSERT_EQ(received.size(), static_cast<std::size_t>(kProducers));
  for (const auto& [producer, numbers] : received) {
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(kMessagesEach)) << producer;
    for (int i = 0; i < kMessagesEach; ++i) ASSERT_EQ(numbers[i], i) << "producer " << producer;
  }
  EXPECT_GE(frames, total) << "one message per frame";
  EXPECT_EQ(Tavi::MessageQueue::Shared().Size(), 0u);
}

}  // namespace
