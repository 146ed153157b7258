#pragma once
#include "sdk_bridge/multicast.h"
#include "sdk_bridge/tavi_records.h"

namespace Tavi {

// The SDK event hub: one multicast event per result kind, raised on the main thread when the
// SDK's result message of that kind is dispatched. Made on first use, kept for the run.
class TaviEvent {
 public:
  static TaviEvent& Instance();

  Multicast<const LoginRet&> LoginEvent{"LoginEvent"};
  Multicast<const WakeupRet&> WakeupEvent{"WakeupEvent"};
  Multicast<const ShareRet&> ShareEvent{"ShareEvent"};

  void HandleLoginNotify(const LoginRet& ret) const { LoginEvent.Raise(ret); }
  void HandleWakeupNofify(const WakeupRet& ret) const { WakeupEvent.Raise(ret); }
  void HandleShareNofify(const ShareRet& ret) const { ShareEvent.Raise(ret); }
};

}  // namespace Tavi
