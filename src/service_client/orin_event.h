#pragma once
#include "sdk_bridge/multicast.h"

namespace Orin {

// A multicast event of the service client: handlers run in subscription order with the same
// record; one that throws is logged and the others still run.
template <class... Args>
using Event = Tavi::Multicast<Args...>;

}  // namespace Orin
