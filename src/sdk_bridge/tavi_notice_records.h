#pragma once
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/json/json.h"
#include "sdk_bridge/record_fields.h"
#include "sdk_bridge/tavi_codes.h"

// Notices the SDK shows, as its notice query returns them.
namespace Tavi {

struct PicInfo {
  Text picPath;
  eTAVI_SCREENDIR screenDir = eTAVI_SCREENDIR_SENSOR;
  Text hashValue;

  static constexpr auto Fields() {
    return std::tuple{Field{"picPath", &PicInfo::picPath}, Field{"screenDir", &PicInfo::screenDir},
                      Field{"hashValue", &PicInfo::hashValue}};
  }
  // The screen direction as PORTRAIT, LANDSCAPE or SENSOR.
  std::string ToString() const;
};

struct NoticeInfo {
  Text msg_id;
  Text open_id;
  Text msg_url;
  int msg_type = 0;  // eMSG_NOTICETYPE
  Text msg_scene;
  Text start_time;
  Text end_time;
  Text update_time;
  int content_type = 0;  // eMSG_CONTENTTYPE
  int msg_order = 0;
  Text msg_title;
  Text msg_content;
  Text content_url;
  Text msg_custom;
  RecordList<PicInfo> picArray = EmptyList<PicInfo>();

  static constexpr auto Fields() {
    return std::tuple{Field{"msg_id", &NoticeInfo::msg_id},
                      Field{"open_id", &NoticeInfo::open_id},
                      Field{"msg_url", &NoticeInfo::msg_url},
                      Field{"msg_type", &NoticeInfo::msg_type},
                      Field{"msg_scene", &NoticeInfo::msg_scene},
                      Field{"start_time", &NoticeInfo::start_time},
                      Field{"end_time", &NoticeInfo::end_time},
                      Field{"update_time", &NoticeInfo::update_time},
                      Field{"content_type", &NoticeInfo::content_type},
                      Field{"msg_order", &NoticeInfo::msg_order},
                      Field{"msg_title", &NoticeInfo::msg_title},
                      Field{"msg_content", &NoticeInfo::msg_content},
                      Field{"content_url", &NoticeInfo::content_url},
                      Field{"msg_custom", &NoticeInfo::msg_custom},
                      Field{"picArray", &NoticeInfo::picArray}};
  }
  std::string ToString() const;
};

struct NoticeInfoList {
  RecordList<NoticeInfo> list = EmptyList<NoticeInfo>();

  static constexpr auto Fields() { return std::tuple{Field{"list", &NoticeInfoList::list, "_notice_list"}}; }
  // The notices of a text whose "_notice_list" is an array; an empty list otherwise (logged
  // when the member is missing or the text unreadable). Never absent.
  static std::vector<NoticeInfo> ParseJson(std::string_view text);
};

}  // namespace Tavi
