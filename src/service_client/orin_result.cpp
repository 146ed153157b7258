/*
 * Turns results into text and wire bytes, and defines the shared constants of Result. OrinResult
 * and Result have the same layout: code, reason, then two int32 values.
 */
#include "service_client/orin_result.h"

namespace Orin {

std::string OrinResult::ToString() const {
  return CodeText(ErrorCode) + ", " + std::to_string(ExtCode) + ", " + std::to_string(ExtCode2) + ", " +
         Reason.value_or(std::string());
}

bool OrinResult::WriteTo(VerdexBufferWriter& writer) const {
  // Reason travels second, ahead of the extra codes, just as it is declared.
  return WriteValue(writer, ErrorCode) && writer.Write(Reason) && writer.Write(ExtCode) && writer.Write(ExtCode2);
}

bool OrinResult::ReadFrom(VerdexBufferReader& reader) {
  return ReadValue(reader, ErrorCode) && reader.Read(Reason) && reader.Read(ExtCode) && reader.Read(ExtCode2);
}

// For Timeout this gives "const Result Result::Timeout{Orin::ErrorCode::Timeout};". The
// enumeration is qualified because ErrorCode alone would name the member.
#define ORIN_SHARED_RESULT_DEFINITION(code) const Result Result::code{Orin::ErrorCode::code};
ORIN_SHARED_RESULTS(ORIN_SHARED_RESULT_DEFINITION)
#undef ORIN_SHARED_RESULT_DEFINITION

bool Result::WriteTo(VerdexBufferWriter& writer) const {
  return WriteValue(writer, ErrorCode) && writer.Write(Reason) && writer.Write(Extend) && writer.Write(Extend2);
}

bool Result::ReadFrom(VerdexBufferReader& reader) {
  return ReadValue(reader, ErrorCode) && reader.Read(Reason) && reader.Read(Extend) && reader.Read(Extend2);
}

}  // namespace Orin
