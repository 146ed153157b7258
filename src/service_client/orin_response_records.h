#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "service_client/orin_codes.h"
#include "service_client/orin_result.h"
#include "service_client/text_map.h"

// The results of the wake-up, the real-name check and the cloud save.
namespace Orin {

// A wake-up of the game by another application.
struct WakeupRet : VerdexBufferBase {
  bool IsOuterWakeup = false;
  bool IsMultiAccount = false;
  WakeupState State = WakeupState::Success;
  ChannelType Channel = ChannelType::Empty;
  ChannelType PreChannel = ChannelType::None;
  Text MediaTagName;
  Text OpenId;
  Text PreOpenId;
  Text Lang;
  Text Country;
  Text MessageExt;
  TextMap ExtensionInfo;

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
  bool operator==(const WakeupRet&) const = default;
};

struct RealNameResponse : VerdexBufferBase {
  std::int64_t AsyncId = 0;
  OrinResult Result;
  std::int32_t PopFlag = 0;
  std::int32_t RealFlag = 0;
  std::int32_t MobileFlag = 0;

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
  bool operator==(const RealNameResponse&) const = default;
};

// The answer to a cloud-save upload. The result is absent until decoding reaches it.
struct FlushDataResponseInfo : VerdexBufferBase {
  std::optional<OrinResult> Result;
  std::int64_t GameId = 0;
  std::int64_t AsyncId = 0;

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
  bool operator==(const FlushDataResponseInfo&) const = default;
};

// The answer to a cloud-save download: the uploaded progress text in Data ("" when none came).
struct LoadDataResponseInfo : VerdexBufferBase {
  std::optional<OrinResult> Result;
  std::int64_t GameId = 0;
  std::int64_t AsyncId = 0;
  Text Data = std::string();
  std::uint32_t Size = 0;

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
  bool operator==(const LoadDataResponseInfo&) const = default;
};

}  // namespace Orin
