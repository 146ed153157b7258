#include "service_client/orin_client.h"

#include <cstdint>

#include "service_client/orin_native.h"

namespace Orin {

ProfileService& ProfileService::Instance() {
  static ProfileService service;
  return service;
}

OrinClient& OrinClient::Instance() {
  static OrinClientImpl client;
  return client;
}

bool OrinClientImpl::Initialize(const OrinInitInfo& initInfo) {
  // One field: the flag as one byte.
  const std::uint8_t encoded[1] = {static_cast<std::uint8_t>(initInfo.AutoReSignIn ? 1 : 0)};
  return native::Initialize(encoded, sizeof encoded) != 0;
}

}  // namespace Orin
