#pragma once
#include <string_view>

#include "platform/component.h"
#include "platform/handle.h"
#include "sdk_bridge/tavi_text.h"

namespace eng {
class World;
}

namespace Tavi {

// The SDK's callback bridge. The adapter calls MessageConsumer from its own threads with one
// JSON message per result; the consumer reads each message whole, answers the two crash-report
// queries at once and queues every other message that names its handler. The component, on the
// persistent object "TAVICallbackBridge", hands at most one queued message per frame to its
// handler on the main thread. Log lines name the handler and the flag, never the message.
class MessageCenter : public eng::Component {
 public:
  // The C callback registered with the adapter's setBridge. A null message counts as empty; the
  // answer is a new malloc'd buffer ("" for most messages) that the adapter frees.
  using SendToGame = char* (*)(const char* message);
  static char* MessageConsumer(const char* message);
  // The consumer's work on one message: its answer, none only when a crash-message handler
  // answers none.
  static Text Consume(std::string_view message);

  // Creates the object (kept across scene loads) and the component on first use in a world,
  // and again when they are gone.
  static MessageCenter& Instance(eng::World& world);
  void Init();

  // Takes the oldest queued message and dispatches it; false when none waits.
  static bool DispatchNext();

  // The desktop simulation: raise the login and wake-up events with the simulated results.
  static void NotifyLogin();
  static void NotifyWakeup();

  void Step() override { DispatchNext(); }
  void OnDestroyed() override;

 private:
  static inline eng::Handle<MessageCenter> instance_;
};

}  // namespace Tavi
