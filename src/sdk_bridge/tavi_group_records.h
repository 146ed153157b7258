/*
 * Holds the answer to a group or guild query: a callback result with an error code and one nested
 * record for each answer form. Each record lists its members once in Fields(), as pairs of JSON
 * name and member pointer, and the shared reader and text helpers work on the records without code
 * of their own per field. The nested records start out present and filled with defaults, so their
 * presence alone does not show that the message carried them.
 */
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "sdk_bridge/tavi_records.h"

// Group and guild results of the two messaging platforms.
namespace Tavi {

// Counts and the relation are texts here, whereas KestoGroupInfoV2 holds its relation as a number,
// so the two cannot be compared directly.
struct KestoGroupInfo {
  Text groupName = "";
  Text fingerMemo = "";
  Text memberNum = "";
  Text maxNum = "";
  Text ownerOpenid = "";
  Text unionid = "";
  Text zoneid = "";
  Text adminOpenids = "";
  Text groupOpenid = "";
  Text groupKey = "";
  Text relation = "";

  static constexpr auto Fields() {
    return std::tuple{
        Field{"groupName", &KestoGroupInfo::groupName},     Field{"fingerMemo", &KestoGroupInfo::fingerMemo},
        Field{"memberNum", &KestoGroupInfo::memberNum},     Field{"maxNum", &KestoGroupInfo::maxNum},
        Field{"ownerOpenid", &KestoGroupInfo::ownerOpenid}, Field{"unionid", &KestoGroupInfo::unionid},
        Field{"zoneid", &KestoGroupInfo::zoneid},           Field{"adminOpenids", &KestoGroupInfo::adminOpenids},
        Field{"groupOpenid", &KestoGroupInfo::groupOpenid}, Field{"groupKey", &KestoGroupInfo::groupKey},
        Field{"relation", &KestoGroupInfo::relation}};
  }
  std::string ToString() const;
};

struct YxGroupInfo {
  Text openIdList = "";
  Text memberNum = "";
  Text chatRoomURL = "";
  int status = 0;  // eStatusType

  static constexpr auto Fields() {
    return std::tuple{Field{"openIdList", &YxGroupInfo::openIdList}, Field{"memberNum", &YxGroupInfo::memberNum},
                      Field{"chatRoomURL", &YxGroupInfo::chatRoomURL}, Field{"status", &YxGroupInfo::status}};
  }
  std::string ToString() const;
};

struct KestoGroup {
  // Without an initializer both texts start absent, which stays distinct from the empty text that
  // the other group records start with.
  Text groupId;
  Text groupName;

  static constexpr auto Fields() {
    return std::tuple{Field{"groupId", &KestoGroup::groupId}, Field{"groupName", &KestoGroup::groupName}};
  }
  std::string ToString() const;
};

struct KestoGroupInfoV2 {
  // Starts at -1, so a relation of 0 in a message can be told from one that was never filled in.
  int relation = -1;
  Text guildId = "";
  Text guildName = "";
  RecordList<KestoGroup> kestoGroups = EmptyList<KestoGroup>();

  static constexpr auto Fields() {
    return std::tuple{Field{"relation", &KestoGroupInfoV2::relation}, Field{"guildId", &KestoGroupInfoV2::guildId},
                      Field{"guildName", &KestoGroupInfoV2::guildName},
                      Field{"kestoGroups", &KestoGroupInfoV2::kestoGroups}};
  }
  std::string ToString() const;
};

struct GroupRet : CallbackRet {
  int errorCode = 0;
  // Being optional, each of the three can also be empty, so test it before dereferencing.
  std::optional<KestoGroupInfo> mKestoGroupInfo = KestoGroupInfo{};
  std::optional<YxGroupInfo> mYxGroupInfo = YxGroupInfo{};
  std::optional<KestoGroupInfoV2> mKestoGroupInfoV2 = KestoGroupInfoV2{};

  // The base fields come first, then the group's own. This function hides CallbackRet::Fields(),
  // so leaving out the tuple_cat would drop flag, desc and platform from the list.
  static constexpr auto Fields() {
    return std::tuple_cat(CallbackRet::Fields(), std::tuple{Field{"errorCode", &GroupRet::errorCode},
                                                            Field{"mKestoGroupInfo", &GroupRet::mKestoGroupInfo},
                                                            Field{"mYxGroupInfo", &GroupRet::mYxGroupInfo},
                                                            Field{"mKestoGroupInfoV2", &GroupRet::mKestoGroupInfoV2}});
  }
  static GroupRet ParseJson(std::string_view text);
  static GroupRet FromJson(const eng::Json& message);
  std::string ToString() const;
};

}  // namespace Tavi
