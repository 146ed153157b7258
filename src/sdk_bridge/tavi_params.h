/*
 * Defines the parameter records for real-name checks, media, guilds, local notifications and the
 * game-centre message. RealNameAuthInfo and LocalMessageAndroid list their fields and are
 * converted by ParamsJson. The message types and buttons form two small class families whose
 * virtual ToJson() picks the members by the actual object. The remaining records are plain holders
 * with no JSON conversion here.
 */
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/json/json.h"
#include "sdk_bridge/record_fields.h"
#include "sdk_bridge/tavi_codes.h"
#include "sdk_bridge/tavi_records.h"

// Records some facade operations take and hand to the adapter as JSON text: one member per
// field, texts as strings (none as null), numbers and enumerations as numbers.
namespace Tavi {

// The three texts start absent and go out as null until set, while identityType and provinceID are
// sent with their default values.
struct RealNameAuthInfo {
  Text name;
  eIDType identityType = eIDType_IDCards;
  Text identityNum;
  int provinceID = 0;
  Text city;

  static constexpr auto Fields() {
    return std::tuple{Field{"name", &RealNameAuthInfo::name}, Field{"identityType", &RealNameAuthInfo::identityType},
                      Field{"identityNum", &RealNameAuthInfo::identityNum},
                      Field{"provinceID", &RealNameAuthInfo::provinceID}, Field{"city", &RealNameAuthInfo::city}};
  }
};

// Holds one path that is absent until the caller sets it. Having no Fields(), it cannot be passed
// to ParamsJson, and the same goes for VideoParams.
struct ImageParams {
  Text android_imagePath;
};

struct VideoParams {
  Text android_videoPath;
};

// Every member starts as a present text, so code that reads an unset one gets an empty string, or
// the two preset values at the end.
struct GameGuild {
  Text guildId = "";
  Text guildName = "";
  Text leaderOpenId = "";
  Text leaderRoleId = "";
  Text leaderZoneId = "";
  Text zoneId = "";
  Text partition = "";
  Text roleId = "";
  Text roleName = "";
  Text userZoneId = "";
  Text userLabel = "";
  Text nickName = "";
  // Both this and areaId are digits held as text; setting them from a number needs a conversion
  // first.
  Text type = "0";
  Text areaId = "1";
};

// All fields are sent, including the untouched ones: a message with only title set still carries
// action_type -1, icon_type -1 and an empty content.
struct LocalMessageAndroid {
  int type = 1;
  int action_type = -1;
  Text title = "";
  Text content = "";
  Text custom_content = "";
  int icon_type = -1;
  int lights = -1;
  int ring = -1;
  int vibrate = -1;
  int style_id = -1;
  // Wider than the other numbers, so keep it 64-bit when copying it, or large ids are cut off.
  std::int64_t builderId = -1;
  Text activity = "";
  Text packageDownloadUrl = "";
  Text packageName = "";
  Text icon_res = "";
  Text date = "";
  Text hour = "";
  Text min = "";
  Text intent = "";
  Text url = "";
  Text ring_raw = "";
  Text small_icon = "";

  using M = LocalMessageAndroid;
  // The names here become the JSON member names. A new member is sent only once it is listed, and
  // renaming the C++ member leaves the JSON name as it is.
  static constexpr auto Fields() {
    return std::tuple{Field{"type", &M::type},
                      Field{"action_type", &M::action_type},
                      Field{"title", &M::title},
                      Field{"content", &M::content},
                      Field{"custom_content", &M::custom_content},
                      Field{"icon_type", &M::icon_type},
                      Field{"lights", &M::lights},
                      Field{"ring", &M::ring},
                      Field{"vibrate", &M::vibrate},
                      Field{"style_id", &M::style_id},
                      Field{"builderId", &M::builderId},
                      Field{"activity", &M::activity},
                      Field{"packageDownloadUrl", &M::packageDownloadUrl},
                      Field{"packageName", &M::packageName},
                      Field{"icon_res", &M::icon_res},
                      Field{"date", &M::date},
                      Field{"hour", &M::hour},
                      Field{"min", &M::min},
                      Field{"intent", &M::intent},
                      Field{"url", &M::url},
                      Field{"ring_raw", &M::ring_raw},
                      Field{"small_icon", &M::small_icon}};
  }
};

// The iPhone form of a local notification; only the iPhone-only operations take it.
struct LocalMessageIOS {
  Text fireDate = "";
  Text alertBody = "";
  int badge = 0;
  Text alertAction = "";
  // Starts absent, unlike the lists in the result records, so test it before walking the pairs.
  RecordList<KVPair> userInfo;
  Text userInfoKey = "";
  Text userInfoValue = "";
};

// Message types of the game-centre message; `type` is the record's own class name.
struct YxMessageTypeInfo {
  // Public and writable: ToJson() sends whatever it holds at that moment, so changing it after
  // construction changes the declared type but not the set of members.
  Text type = "";
  // Lets a derived message be deleted through a pointer to this base.
  virtual ~YxMessageTypeInfo() = default;
  // Pass messages by pointer or reference. Copying a TypeInfoImage into a YxMessageTypeInfo keeps
  // the type text but loses the picture fields and this override.
  virtual eng::Json ToJson() const;
};
struct TypeInfoImage : YxMessageTypeInfo {
  Text pictureUrl = "";
  int height = 0;
  int width = 0;
  // Set in the constructor body because a base class member cannot appear in a derived class's
  // initializer list.
  TypeInfoImage() { type = "TypeInfoImage"; }
  eng::Json ToJson() const override;
};
struct TypeInfoVideo : YxMessageTypeInfo {
  Text pictureUrl = "";
  int height = 0;
  int width = 0;
  Text mediaUrl = "";
  TypeInfoVideo() { type = "TypeInfoVideo"; }
  eng::Json ToJson() const override;
};
struct TypeInfoLink : YxMessageTypeInfo {
  Text pictureUrl = "";
  Text targetUrl = "";
  TypeInfoLink() { type = "TypeInfoLink"; }
  eng::Json ToJson() const override;
};
// Adds no data of its own, so the inherited ToJson() gives {"type":"TypeInfoText"}.
struct TypeInfoText : YxMessageTypeInfo {
  TypeInfoText() { type = "TypeInfoText"; }
};

// Buttons of the game-centre message; `type` is the record's own class name.
struct YxMessageButton {
  // Follows the same scheme as the message types: each derived button sets it on construction and
  // ToJson() sends it along with the button's own members.
  Text type = "";
  virtual ~YxMessageButton() = default;
  virtual eng::Json ToJson() const;
};
struct ButtonApp : YxMessageButton {
  Text name = "";
  Text messageExt = "";
  ButtonApp() { type = "ButtonApp"; }
  eng::Json ToJson() const override;
};
struct ButtonWebview : YxMessageButton {
  Text name = "";
  Text webViewUrl = "";
  ButtonWebview() { type = "ButtonWebview"; }
  eng::Json ToJson() const override;
};
struct ButtonRankView : YxMessageButton {
  Text name = "";
  Text title = "";
  // The one button text that starts absent: left unset it is sent as null, where title and name
  // would be sent as empty strings.
  Text rankViewButtonName;
  Text messageExt = "";
  ButtonRankView() { type = "ButtonRankView"; }
  eng::Json ToJson() const override;
};

// The JSON object of a parameter record that lists its fields.
eng::Json ParamsJson(const RealNameAuthInfo& info);
eng::Json ParamsJson(const LocalMessageAndroid& message);

}  // namespace Tavi
