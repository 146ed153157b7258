/*
 * Encodes and decodes the wake-up, real-name and cloud-save results in a fixed field order.
 * Enumerations, nested results and maps go through the generic helpers, other fields straight to
 * the writer or reader. The real-name record starts with its AsyncId, but the two cloud-save
 * records start with the result and put AsyncId after GameId, so the layouts are not
 * interchangeable.
 */
#include "service_client/orin_response_records.h"

namespace Orin {

bool WakeupRet::WriteTo(VerdexBufferWriter& writer) const {
  return writer.Write(IsOuterWakeup) && writer.Write(IsMultiAccount) && WriteValue(writer, State) &&
         WriteValue(writer, Channel) && WriteValue(writer, PreChannel) && writer.Write(MediaTagName) &&
         writer.Write(OpenId) && writer.Write(PreOpenId) && writer.Write(Lang) && writer.Write(Country) &&
         writer.Write(MessageExt) && WriteMap(writer, ExtensionInfo);
}

bool WakeupRet::ReadFrom(VerdexBufferReader& reader) {
  // A failure part way leaves the earlier fields with their new values and the later ones
  // untouched.
  return reader.Read(IsOuterWakeup) && reader.Read(IsMultiAccount) && ReadValue(reader, State) &&
         ReadValue(reader, Channel) && ReadValue(reader, PreChannel) && reader.Read(MediaTagName) &&
         reader.Read(OpenId) && reader.Read(PreOpenId) && reader.Read(Lang) && reader.Read(Country) &&
         reader.Read(MessageExt) && ReadMap(reader, ExtensionInfo);
}

bool RealNameResponse::WriteTo(VerdexBufferWriter& writer) const {
  return writer.Write(AsyncId) && WriteValue(writer, Result) && writer.Write(PopFlag) && writer.Write(RealFlag) &&
         writer.Write(MobileFlag);
}

bool RealNameResponse::ReadFrom(VerdexBufferReader& reader) {
  return reader.Read(AsyncId) && ReadValue(reader, Result) && reader.Read(PopFlag) && reader.Read(RealFlag) &&
         reader.Read(MobileFlag);
}

bool FlushDataResponseInfo::WriteTo(VerdexBufferWriter& writer) const {
  // Result must be set before encoding: an absent one writes nothing, which puts GameId first,
  // while ReadFrom starts by decoding a result.
  return WriteValue(writer, Result) && writer.Write(GameId) && writer.Write(AsyncId);
}

bool FlushDataResponseInfo::ReadFrom(VerdexBufferReader& reader) {
  // Creates Result if it is absent, so after this step it is present even when its own decoding
  // failed.
  return ReadValue(reader, Result) && reader.Read(GameId) && reader.Read(AsyncId);
}

bool LoadDataResponseInfo::WriteTo(VerdexBufferWriter& writer) const {
  return WriteValue(writer, Result) && writer.Write(GameId) && writer.Write(AsyncId) && writer.Write(Data) &&
         writer.Write(Size);
}

bool LoadDataResponseInfo::ReadFrom(VerdexBufferReader& reader) {
  // Size is read as a field of its own and is not derived from Data.
  return ReadValue(reader, Result) && reader.Read(GameId) && reader.Read(AsyncId) && reader.Read(Data) &&
         reader.Read(Size);
}

}  // namespace Orin
