/*
 * Supplies parsing, log text and token lookups for the result records. A macro gives each result
 * record its two parsers, both of which pass straight to the shared reader. Simple records print
 * through FieldsText; those with tokens, extra pairs or nested people start from the CallbackRet
 * text and append their own lines. LoginRet's lookups walk its token list, with GetAccessToken
 * choosing the token type from the platform of the result.
 */
#include "sdk_bridge/tavi_records.h"

#include "sdk_bridge/record_reader.h"
#include "sdk_bridge/record_text.h"

namespace Tavi {

using records::AppendLine;
using records::FieldsText;

// A new result record needs a line below as well as the two declarations in its struct. The macro
// is undefined after the last use so that it stays local to this list.
#define TAVI_RECORD_PARSERS(Record)                                                            \
  Record Record::ParseJson(std::string_view text) { return records::ParseText<Record>(text); } \
  Record Record::FromJson(const eng::Json& message) { return records::FromDocument<Record>(message); }

TAVI_RECORD_PARSERS(LoginRet)
TAVI_RECORD_PARSERS(WakeupRet)
TAVI_RECORD_PARSERS(ShareRet)
TAVI_RECORD_PARSERS(CardRet)
TAVI_RECORD_PARSERS(ADRet)
TAVI_RECORD_PARSERS(RelationRet)
TAVI_RECORD_PARSERS(LocationRet)
TAVI_RECORD_PARSERS(CountryFromIPRet)
TAVI_RECORD_PARSERS(RealNameAuthRet)
TAVI_RECORD_PARSERS(WebviewRet)
#undef TAVI_RECORD_PARSERS

namespace {

// Extra pairs, one line each.
void AppendPairs(std::string& out, const RecordList<KVPair>& pairs) {
  // An absent list adds nothing, just as an empty one does.
  if (!pairs) return;
  for (const KVPair& pair : *pairs) out += pair.ToString() + "\n";
}

}  // namespace

std::string CallbackRet::ToString() const { return FieldsText(*this); }

std::string KVPair::ToString() const {
  // The key decides whether the value is masked, and an absent key is looked up as an empty text.
  // Absent texts print as empty, so a pair with neither prints ":".
  const Text shown = records::IsSecretKey(TextOrEmpty(key)) ? records::MaskedSecret(value) : value;
  return TextOrEmpty(key) + ":" + TextOrEmpty(shown);
}

// Appends by hand so that pf_key and the token values pass through MaskedSecret before they reach
// the text. Keep that call on any new secret field.
std::string LoginRet::ToString() const {
  std::string out = CallbackRet::ToString();
  AppendLine(out, "open_id", open_id);
  AppendLine(out, "pf", pf);
  AppendLine(out, "pf_key", records::MaskedSecret(pf_key));
  AppendLine(out, "user_id", user_id);
  if (token) {
    for (const TokenRet& t : *token) {
      // The label is the name of the token's type, so a login with two tokens prints two named
      // lines, each followed by its own expiration line.
      AppendLine(out, eTokenType::Name(t.type), records::MaskedSecret(t.value));
      AppendLine(out, "expiration", t.expiration);
    }
  }
  AppendLine(out, "morvan_ext", morvan_ext);
  return out;
}

std::string LoginRet::GetTokenByType(int type) const {
  if (token)
    for (const TokenRet& t : *token)
      if (t.type == type) return TextOrEmpty(t.value);
  // An absent list, no match and a matching token without a value all end up as the empty string.
  return "";
}

// Takes the first match just as GetTokenByType does, so with two tokens of one type both lookups
// describe the same token.
std::int64_t LoginRet::GetTokenExpireByType(int type) const {
  if (token)
    for (const TokenRet& t : *token)
      if (t.type == type) return t.expiration;
  return 0;
}

std::string LoginRet::GetAccessToken() const {
  // The platform comes from the base record, so it has to be filled before this is called. Both
  // Kesto platforms share one token type.
  switch (platform) {
    case ePlatform_Tallo:
      return GetTokenByType(eTokenType::eToken_Yx_Access);
    case ePlatform_Kesto:
    case ePlatform_KestoHall:
      return GetTokenByType(eTokenType::eToken_Kesto_Access);
    case ePlatform_Guest:
      return GetTokenByType(eTokenType::eToken_Guest_Access);
    default:
      return "";
  }
}

std::string WakeupRet::ToString() const {
  std::string out = CallbackRet::ToString();
  // Printed as "openid" although the field is read as "open_id"; log searches need the printed
  // form.
  AppendLine(out, "openid", open_id);
  AppendLine(out, "mediaTagName", media_tag_name);
  AppendLine(out, "messageExt", messageExt);
  AppendLine(out, "lang", lang);
  AppendLine(out, "country", country);
  // The extra pairs print without a heading, as bare key:value lines.
  AppendPairs(out, extInfo);
  return out;
}

std::string ShareRet::ToString() const { return FieldsText(*this); }

std::string CardRet::ToString() const {
  std::string out = CallbackRet::ToString();
  AppendLine(out, "openid", open_id);
  AppendLine(out, "yxCardList", yx_card_list);
  AppendPairs(out, extInfo);
  return out;
}

std::string ADRet::ToString() const { return FieldsText(*this); }

std::string PersonInfo::ToString() const { return FieldsText(*this); }

std::string RelationRet::ToString() const {
  std::string out = CallbackRet::ToString();
  // Each person's whole text goes in before the type line, with a line feed added after it.
  if (persons)
    for (const PersonInfo& person : *persons) out += person.ToString() + "\n";
  AppendLine(out, "type", type);
  return out;
}

std::string LocationRet::ToString() const { return FieldsText(*this); }
std::string CountryFromIPRet::ToString() const { return FieldsText(*this); }
std::string RealNameAuthRet::ToString() const { return FieldsText(*this); }
std::string WebviewRet::ToString() const { return FieldsText(*this); }

}  // namespace Tavi
