#include "sdk_bridge/tavi_event.h"

namespace Tavi {

TaviEvent& TaviEvent::Instance() {
  // Never destroyed: the adapter's thread may still ask the crash queries while the process
  // ends.
  static TaviEvent* hub = new TaviEvent;
  return *hub;
}

}  // namespace Tavi
