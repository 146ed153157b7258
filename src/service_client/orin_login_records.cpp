/*
 * Fixes the wire order of the login and account records. Fields carry no names in these calls, so
 * each ReadFrom must take them in exactly the order its WriteTo puts them.
 */
#include "service_client/orin_login_records.h"

namespace Orin {

bool OrinLoginTokenRet::WriteTo(VerdexBufferWriter& writer) const {
  return writer.Write(Type) && writer.Write(Desc) && writer.Write(Expiration);
}

bool OrinLoginTokenRet::ReadFrom(VerdexBufferReader& reader) {
  return reader.Read(Type) && reader.Read(Desc) && reader.Read(Expiration);
}

bool OrinLoginRet::WriteTo(VerdexBufferWriter& writer) const {
  // The chain stops at the first field that fails, and the result is then false. Token, the one
  // list, sits between OpenId and UserId, and its elements are written by their own WriteTo.
  return writer.Write(Flag) && writer.Write(Desc) && writer.Write(Platform) && writer.Write(OpenId) &&
         WriteList(writer, Token) && writer.Write(UserId) && writer.Write(Pf) && writer.Write(PfKey);
}

bool OrinLoginRet::ReadFrom(VerdexBufferReader& reader) {
  return reader.Read(Flag) && reader.Read(Desc) && reader.Read(Platform) && reader.Read(OpenId) &&
         ReadList(reader, Token) && reader.Read(UserId) && reader.Read(Pf) && reader.Read(PfKey);
}

bool OrinAccountInfo::WriteTo(VerdexBufferWriter& writer) const {
  return WriteValue(writer, Channel) && writer.Write(OpenId) && writer.Write(AccessToken) &&
         writer.Write(RefreshToken);
}

bool OrinAccountInfo::ReadFrom(VerdexBufferReader& reader) {
  return ReadValue(reader, Channel) && reader.Read(OpenId) && reader.Read(AccessToken) && reader.Read(RefreshToken);
}

}  // namespace Orin
