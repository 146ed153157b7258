/*
 * Declares plain data records that keep their default values until a caller or a decode fills
 * them. Fields are declared in the order they travel, and WriteTo and ReadFrom both follow that
 * order. The responses begin with an AsyncId and a nested OrinResult, followed by their own
 * payload, while the requests carry no id. A new field has to be added to both methods to reach
 * the wire.
 */
#pragma once
#include <cstdint>
#include <optional>

#include "service_client/orin_codes.h"
#include "service_client/orin_result.h"
#include "service_client/text_map.h"

// The report, sensitive-word and safe-token requests and their answers. The game makes none of
// these requests; the service client can.
namespace Orin {

struct ChapterReportInfo : VerdexBufferBase {
  std::int32_t Chapter = 0;
  // Equality depends on the order of entries: {a=1, b=2} and {b=2, a=1} are unequal, because
  // TextMap compares its entry vectors.
  TextMap ExtensionKVList;

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
  // The defaulted comparison covers every member, so a field added later takes part without a
  // change here.
  bool operator==(const ChapterReportInfo&) const = default;
};

struct ChapterReportResponse : VerdexBufferBase {
  std::int64_t AsyncId = 0;
  // Compared by code, reason and both extra codes, unlike Result, which compares by code alone.
  OrinResult Result;
  // Absent by default; an absent text and an empty one compare as unequal.
  Text ResultMsg;

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
  bool operator==(const ChapterReportResponse&) const = default;
};

struct GeneralReportInfo : VerdexBufferBase {
  std::int64_t Reserve1 = 0;
  std::int64_t Reserve2 = 0;
  std::int64_t Reserve3 = 0;
  TextMap ExtensionKVList;

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
  bool operator==(const GeneralReportInfo&) const = default;
};

struct GeneralReportResponse : VerdexBufferBase {
  std::int64_t AsyncId = 0;
  OrinResult Result;
  Text ResultMsg;

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
  bool operator==(const GeneralReportResponse&) const = default;
};

struct SensWordsInfo : VerdexBufferBase {
  SensWordsType WordsType = SensWordsType::PlayerName;
  // The type is qualified because the member Text hides the type of the same name inside this
  // struct.
  Orin::Text Text;

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
  bool operator==(const SensWordsInfo&) const = default;
};

struct SensWordsResponse : VerdexBufferBase {
  std::int64_t AsyncId = 0;
  OrinResult Result;
  Orin::Text ProcessedText;

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
  bool operator==(const SensWordsResponse&) const = default;
};

// Session and token bytes carry secrets: no text form. The lengths travel as their own fields;
// the codec does not relate them to the arrays.
struct SafeSessionInfo : VerdexBufferBase {
  std::optional<Bytes> SessionData;
  // Set separately by the caller: assigning SessionData does not change it.
  std::int32_t SessionLen = 0;

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
  bool operator==(const SafeSessionInfo&) const = default;
};

struct SafeTokenResponse : VerdexBufferBase {
  std::int64_t AsyncId = 0;
  OrinResult Result;
  // Absent and empty are two different values here, and they compare as unequal.
  std::optional<Bytes> TokenData;
  std::int32_t TokenLen = 0;

  bool WriteTo(VerdexBufferWriter& writer) const override;
  bool ReadFrom(VerdexBufferReader& reader) override;
  bool operator==(const SafeTokenResponse&) const = default;
};

}  // namespace Orin
