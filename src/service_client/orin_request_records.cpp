/*
 * Puts the report, sensitive-word and safe-token records on the wire and takes them back, field by
 * field. WriteTo and ReadFrom of a record must list the same fields in the same order. The &&
 * chains run left to right and stop at the first step that returns false, so later fields are then
 * neither written nor read. Encode and Decode of the base call these methods after their Before
 * hooks.
 */
#include "service_client/orin_request_records.h"

namespace Orin {

bool ChapterReportInfo::WriteTo(VerdexBufferWriter& writer) const {
  return writer.Write(Chapter) && WriteMap(writer, ExtensionKVList);
}

bool ChapterReportInfo::ReadFrom(VerdexBufferReader& reader) {
  // A count of 0 leaves ExtensionKVList as it was, so a reused record can keep entries from an
  // earlier decode.
  return reader.Read(Chapter) && ReadMap(reader, ExtensionKVList);
}

bool ChapterReportResponse::WriteTo(VerdexBufferWriter& writer) const {
  // A result that fails to encode stops the chain here, because WriteValue passes on the false
  // from Encode.
  return writer.Write(AsyncId) && WriteValue(writer, Result) && writer.Write(ResultMsg);
}

bool ChapterReportResponse::ReadFrom(VerdexBufferReader& reader) {
  // ReadValue returns true for the nested result even when its decoding fails, so ResultMsg is
  // still read, from wherever the reader stopped.
  return reader.Read(AsyncId) && ReadValue(reader, Result) && reader.Read(ResultMsg);
}

bool GeneralReportInfo::WriteTo(VerdexBufferWriter& writer) const {
  return writer.Write(Reserve1) && writer.Write(Reserve2) && writer.Write(Reserve3) &&
         WriteMap(writer, ExtensionKVList);
}

bool GeneralReportInfo::ReadFrom(VerdexBufferReader& reader) {
  return reader.Read(Reserve1) && reader.Read(Reserve2) && reader.Read(Reserve3) && ReadMap(reader, ExtensionKVList);
}

bool GeneralReportResponse::WriteTo(VerdexBufferWriter& writer) const {
  return writer.Write(AsyncId) && WriteValue(writer, Result) && writer.Write(ResultMsg);
}

bool GeneralReportResponse::ReadFrom(VerdexBufferReader& reader) {
  return reader.Read(AsyncId) && ReadValue(reader, Result) && reader.Read(ResultMsg);
}

bool SensWordsInfo::WriteTo(VerdexBufferWriter& writer) const {
  return WriteValue(writer, WordsType) && writer.Write(Text);
}

// The int32 read is cast straight to SensWordsType, so WordsType can hold a number that has no
// named member.
bool SensWordsInfo::ReadFrom(VerdexBufferReader& reader) { return ReadValue(reader, WordsType) && reader.Read(Text); }

bool SensWordsResponse::WriteTo(VerdexBufferWriter& writer) const {
  return writer.Write(AsyncId) && WriteValue(writer, Result) && writer.Write(ProcessedText);
}

bool SensWordsResponse::ReadFrom(VerdexBufferReader& reader) {
  return reader.Read(AsyncId) && ReadValue(reader, Result) && reader.Read(ProcessedText);
}

bool SafeSessionInfo::WriteTo(VerdexBufferWriter& writer) const {
  return writer.Write(SessionData, -1) && writer.Write(SessionLen);
}

bool SafeSessionInfo::ReadFrom(VerdexBufferReader& reader) {
  return reader.Read(SessionData) && reader.Read(SessionLen);
}

bool SafeTokenResponse::WriteTo(VerdexBufferWriter& writer) const {
  return writer.Write(AsyncId) && WriteValue(writer, Result) && writer.Write(TokenData, -1) &&
         writer.Write(TokenLen);
}

bool SafeTokenResponse::ReadFrom(VerdexBufferReader& reader) {
  return reader.Read(AsyncId) && ReadValue(reader, Result) && reader.Read(TokenData) && reader.Read(TokenLen);
}

}  // namespace Orin
