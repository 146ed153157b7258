#pragma once
#include <cstdint>
#include <span>

#include "service_client/orin_event.h"
#include "service_client/orin_records.h"
#include "service_client/verdex_object.h"

namespace Orin {

// The cloud save of the signed-in account: one byte run up (flush) and down (load).
class IProfileService {
 public:
  virtual ~IProfileService() = default;

  Event<const FlushDataResponseInfo&> FlushRemoteDataEvent{"FlushRemoteDataEvent"};
  Event<const LoadDataResponseInfo&> LoadRemoteDataEvent{"LoadRemoteDataEvent"};

  // Uploads the first min(len, data's length) bytes; the request id, answered later by
  // FlushRemoteDataEvent.
  virtual std::int64_t FlushRemoteData(std::span<const std::uint8_t> data, std::uint32_t len) = 0;
  // The request id, answered later by LoadRemoteDataEvent.
  virtual std::int64_t LoadRemoteData() = 0;
};

// Registered with the bridge ("Orin.ProfileService") and never ticked.
class ProfileService final : public VerdexObject, public IProfileService {
 public:
  static ProfileService& Instance();

  std::int64_t FlushRemoteData(std::span<const std::uint8_t> data, std::uint32_t len) override;
  std::int64_t LoadRemoteData() override;
  VerdexHandlerTable Handlers() const override;

 private:
  ProfileService() : VerdexObject("Orin.ProfileService", true, false) {}
  void OnFlushRemoteDataProc(const Bytes& bytes);
  void OnLoadRemoteDataProc(const Bytes& bytes);
};

}  // namespace Orin
