/*
 * Renders notices as log text and reads the notice list out of a JSON message. The parser checks
 * the document and its list member first, then lets the shared reader fill the records, and a
 * failure at any of its checks yields an empty vector.
 */
#include "sdk_bridge/tavi_notice_records.h"

#include "sdk_bridge/record_reader.h"
#include "sdk_bridge/record_text.h"

namespace Tavi {

std::string PicInfo::ToString() const {
  std::string out;
  records::AppendLine(out, "picPath", picPath);
  records::AppendLine(out, "hashValue", hashValue);
  // Any value other than portrait and landscape is printed as SENSOR, which is also the field's
  // default.
  const char* direction = screenDir == eTAVI_SCREENDIR_PORTRAIT    ? "PORTRAIT"
                          : screenDir == eTAVI_SCREENDIR_LANDSCAPE ? "LANDSCAPE"
                                                                   : "SENSOR";
  records::AppendLine(out, "screenDir", Text(direction));
  return out;
}

std::string NoticeInfo::ToString() const { return records::FieldsText(*this); }

std::vector<NoticeInfo> NoticeInfoList::ParseJson(std::string_view text) {
  eng::Json document;
  const records::Document read = records::ReadDocument(text, document);  // logs what it refuses
  if (read == records::Document::Failed) return {};
  // The lookup runs only on a document that was read; a blank text takes the end iterator and is
  // reported as a missing member below.
  const auto member = read == records::Document::Ready ? document.find("_notice_list") : document.end();
  if (read == records::Document::Blank || member == document.end()) {
    records::LogFailure({"_notice_list", "the member is missing"});
    return {};
  }
  // A member of another type, such as null or an object, gives an empty list without a log entry
  // from this function.
  if (!member->is_array()) return {};
  NoticeInfoList notices = records::FromDocument<NoticeInfoList>(document);
  return notices.list.value_or(std::vector<NoticeInfo>{});
}

}  // namespace Tavi
