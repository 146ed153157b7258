/*
 * Sends cloud-save requests to the native library and turns its later callbacks into events. Each
 * request returns an id at once; the answer arrives as bytes at a handler listed in the table,
 * which passes them on for decoding as the matching record.
 */
#include "service_client/profile_service.h"

#include <algorithm>
#include <array>

#include "service_client/decoded_event.h"
#include "service_client/orin_native.h"

namespace Orin {

ProfileService& ProfileService::Instance() {
  // Built on the first call, and that construction also registers the object with the bridge.
  static ProfileService service;
  return service;
}

std::int64_t ProfileService::FlushRemoteData(std::span<const std::uint8_t> data, std::uint32_t len) {
  // With 4 bytes of data, a len of 10 sends 4 and a len of 3 sends 3. The result never exceeds
  // len, so the cast below loses nothing.
  const std::size_t sent = std::min<std::size_t>(len, data.size());
  return native::koriel_orin_profile_save(data.data(), static_cast<std::uint32_t>(sent));
}

std::int64_t ProfileService::LoadRemoteData() { return native::koriel_orin_profile_load(); }

VerdexHandlerTable ProfileService::Handlers() const {
  // Static because the returned table is a span, which does not own the entries.
  static const std::array<VerdexHandler, 2> handlers{
      MakeHandler<&ProfileService::OnFlushRemoteDataProc>("OnFlushRemoteDataProc"),
      MakeHandler<&ProfileService::OnLoadRemoteDataProc>("OnLoadRemoteDataProc"),
  };
  return handlers;
}

void ProfileService::OnFlushRemoteDataProc(const Bytes& bytes) {
  RaiseDecoded<FlushDataResponseInfo>("OnFlushRemoteDataProc", FlushRemoteDataEvent, bytes);
}

void ProfileService::OnLoadRemoteDataProc(const Bytes& bytes) {
  RaiseDecoded<LoadDataResponseInfo>("OnLoadRemoteDataProc", LoadRemoteDataEvent, bytes);
}

}  // namespace Orin
