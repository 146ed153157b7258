/*
 * Parses group results and renders the group records as log text. Parsing and the text of the
 * nested records go to the shared record helpers, while GroupRet adds its own lines to the base
 * record's text.
 */
#include "sdk_bridge/tavi_group_records.h"

#include "sdk_bridge/record_reader.h"
#include "sdk_bridge/record_text.h"

namespace Tavi {

GroupRet GroupRet::ParseJson(std::string_view text) { return records::ParseText<GroupRet>(text); }
GroupRet GroupRet::FromJson(const eng::Json& message) { return records::FromDocument<GroupRet>(message); }

std::string KestoGroupInfo::ToString() const { return records::FieldsText(*this); }
std::string YxGroupInfo::ToString() const { return records::FieldsText(*this); }
std::string KestoGroup::ToString() const { return records::FieldsText(*this); }

std::string KestoGroupInfoV2::ToString() const { return records::FieldsText(*this); }

// The order here is its own, with mKestoGroupInfoV2 ahead of the other two groups. A field added
// to GroupRet::Fields() shows up in this text only when a line is added here as well.
std::string GroupRet::ToString() const {
  std::string out = CallbackRet::ToString();
  records::AppendLine(out, "errorCode", errorCode);
  records::AppendLine(out, "mKestoGroupInfoV2", mKestoGroupInfoV2);
  records::AppendLine(out, "mKestoGroupInfo", mKestoGroupInfo);
  records::AppendLine(out, "mYxGroupInfo", mYxGroupInfo);
  return out;
}

}  // namespace Tavi
