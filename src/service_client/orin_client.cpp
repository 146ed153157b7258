/*
 * Builds the single OrinClientImpl on first use, returned as OrinClient.
 */
#include "service_client/orin_client.h"

#include "service_client/orin_client_impl.h"

namespace Orin {

OrinClient& OrinClient::Instance() {
  static OrinClientImpl client;
  return client;
}

}  // namespace Orin
