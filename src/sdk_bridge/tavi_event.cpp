#include "sdk_bridge/tavi_event.h"

namespace Tavi {

TaviEvent& TaviEvent::Instance() {
  static TaviEvent hub;
  return hub;
}

}  // namespace Tavi
