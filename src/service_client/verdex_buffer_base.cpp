/*
 * Wraps a record's field methods with a null check and the Before hooks, which run first so that
 * an action code precedes the fields.
 */
#include "service_client/verdex_buffer_base.h"

namespace Orin {

bool VerdexBufferBase::Encode(std::optional<Bytes>& bytes) const {
  // Cleared first, so a failure leaves no earlier encoding behind.
  bytes.reset();
  VerdexBufferWriter writer;
  if (!Encode(&writer)) return false;
  bytes = writer.GetBufferData();
  return true;
}

bool VerdexBufferBase::Encode(VerdexBufferWriter* writer) const {
  return writer && BeforeEncode(*writer) && WriteTo(*writer);
}

bool VerdexBufferBase::Decode(std::span<const std::uint8_t> bytes) {
  VerdexBufferReader reader(bytes);
  return Decode(&reader);
}

bool VerdexBufferBase::Decode(VerdexBufferReader* reader) {
  return reader && BeforeDecode(*reader) && ReadFrom(*reader);
}

}  // namespace Orin
