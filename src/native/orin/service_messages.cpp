/*
 * Encodes the records the service sends and decodes the login record it receives. The order of the
 * writer and reader calls is the record layout, so moving one call changes the format for the
 * other side. Results share WriteResult, which keeps their four fields alike in every record.
 */
#include "native/orin/service_messages.h"

#include "native/orin/service_codes.h"

namespace orin_standin {

// Appends to the caller's writer instead of returning bytes, so a record can put its result first,
// as flush and load do, or after the async id, as the other answers do.
void WriteResult(WireWriter& writer, const ResultRecord& result) {
  writer.Int32(result.code).Text(result.reason).Int32(result.extCode).Int32(result.extCode2);
}

Bytes EncodeResult(const ResultRecord& result) {
  WireWriter writer;
  WriteResult(writer, result);
  return writer.bytes();
}

Bytes EncodeAccount(std::int32_t channel, const std::string& openId, const std::string& accessToken,
                    const std::string& refreshToken) {
  WireWriter writer;
  writer.Int32(channel).Text(openId).Text(accessToken).Text(refreshToken);
  return writer.bytes();
}

Bytes EncodeFlushResponse(const ResultRecord& result, std::int64_t asyncId) {
  WireWriter writer;
  WriteResult(writer, result);
  writer.Int64(kGameId).Int64(asyncId);
  return writer.bytes();
}

Bytes EncodeLoadResponse(const ResultRecord& result, std::int64_t asyncId, const std::string& data) {
  WireWriter writer;
  WriteResult(writer, result);
  // The size counts bytes, not characters: a two-byte UTF-8 letter adds 2.
  writer.Int64(kGameId).Int64(asyncId).Text(data).UInt32(static_cast<std::uint32_t>(data.size()));
  return writer.bytes();
}

Bytes EncodeTextResponse(std::int64_t asyncId, const ResultRecord& result, const std::optional<std::string>& text) {
  WireWriter writer;
  writer.Int64(asyncId);
  WriteResult(writer, result);
  writer.Text(text);
  return writer.bytes();
}

Bytes EncodeSafeTokenResponse(std::int64_t asyncId, const ResultRecord& result) {
  WireWriter writer;
  writer.Int64(asyncId);
  WriteResult(writer, result);
  // The token answer carries an empty byte run and a zero, whatever the result says.
  writer.Bytes({}).Int32(0);
  return writer.bytes();
}

Bytes EncodeRealNameResponse(std::int64_t asyncId, const ResultRecord& result, std::int32_t realFlag) {
  WireWriter writer;
  writer.Int64(asyncId);
  WriteResult(writer, result);
  writer.Int32(0).Int32(realFlag).Int32(0);
  return writer.bytes();
}

std::optional<LoginClaim> DecodeLogin(const std::uint8_t* bytes, std::int32_t length) {
  // A negative length must be refused before the cast below, which would turn -1 into a huge size.
  // Null with length 0 passes as empty input.
  if (length < 0 || (!bytes && length > 0)) return std::nullopt;
  WireReader reader({bytes, static_cast<std::size_t>(length)});
  LoginClaim claim;
  claim.flag = reader.Int32();
  // Unused fields are still read, because that is what moves the reader to the next one.
  reader.Text();  // desc
  claim.platform = reader.Int32();
  claim.openId = reader.Text();
  const std::int32_t tokens = reader.Int32();
  // A token takes at least one byte, so a count of 1000 with 40 bytes left is refused before
  // looping. A negative count reads no tokens.
  if (tokens > 0 && static_cast<std::size_t>(tokens) > reader.remaining()) return std::nullopt;
  for (std::int32_t i = 0; i < tokens && !reader.failed(); ++i) {
    const std::int32_t type = reader.Int32();
    const std::optional<std::string> value = reader.Text();
    reader.Int64();  // expiration
    // Only the fact that a non-empty access token was present is kept; its text is dropped with
    // this iteration.
    if (type == kTokenAccess && value && !value->empty()) claim.hasAccessToken = true;
  }
  reader.Text();  // user id
  reader.Text();  // pf
  reader.Text();  // pf key
  // This one check covers the reads above, so a record cut short gives nothing rather than a
  // partly filled claim.
  if (reader.failed()) return std::nullopt;
  return claim;
}

}  // namespace orin_standin
