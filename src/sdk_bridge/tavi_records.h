/*
 * Defines the records that the SDK's callbacks deliver. Most derive from CallbackRet, which
 * carries the outcome, and add their own data; TokenRet, KVPair and PersonInfo are the items of
 * their lists. Each record's static Fields() ties JSON names to members and drives the shared
 * reader, and derived records join the base list with their own. ParseJson takes raw text and
 * FromJson an already parsed document. None of the ToString() methods is virtual, so the static
 * type of the object decides how much is printed.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/json/json.h"
#include "sdk_bridge/record_fields.h"
#include "sdk_bridge/tavi_codes.h"
#include "sdk_bridge/tavi_text.h"

// The SDK's result records, filled from the adapter's JSON messages by member name (a member
// may also use the field's "_" accessor name). ParseJson never fails outward: a text that does
// not fit gives a fresh record, logged once. ToString is the text form for log lines, with
// tokens and keys masked.
namespace Tavi {

// Called through a CallbackRet reference, ToString() prints only these three fields, even when the
// object is a LoginRet.
struct CallbackRet {
  // Starts as an error, so a record that could not be read reports failure rather than success.
  int flag = eFlag::eFlag_Error;
  Text desc = "";
  int platform = 0;

  CallbackRet() = default;
  // Platform comes before flag in the arguments, the reverse of the member order. Both are int, so
  // swapped arguments compile without complaint.
  CallbackRet(int platformCode, int flagCode, Text description)
      : flag(flagCode), desc(std::move(description)), platform(platformCode) {}

  // Static, and hidden by each derived record's own version. A derived record that forgets to
  // define one would silently use this list, and its extra fields would be ignored.
  static constexpr auto Fields() {
    return std::tuple{Field{"flag", &CallbackRet::flag}, Field{"desc", &CallbackRet::desc},
                      Field{"platform", &CallbackRet::platform}};
  }
  std::string ToString() const;
};

// Has no ToString() of its own; LoginRet prints its tokens and masks the values there.
struct TokenRet {
  int type = 0;  // eTokenType
  Text value = "";
  std::int64_t expiration = 0;

  TokenRet() = default;
  // The text is taken by value and moved in, so passing a temporary avoids a copy.
  TokenRet(int tokenType, Text tokenValue, std::int64_t expires)
      : type(tokenType), value(std::move(tokenValue)), expiration(expires) {}

  static constexpr auto Fields() {
    return std::tuple{Field{"type", &TokenRet::type}, Field{"value", &TokenRet::value},
                      Field{"expiration", &TokenRet::expiration}};
  }
};

// One extra name and value. WakeupRet and CardRet carry lists of these, and so does the iPhone
// notification record. Nothing here keeps keys unique.
struct KVPair {
  Text key = "";
  Text value = "";

  KVPair() = default;
  KVPair(Text k, Text v) : key(std::move(k)), value(std::move(v)) {}

  static constexpr auto Fields() { return std::tuple{Field{"key", &KVPair::key}, Field{"value", &KVPair::value}}; }
  // "key:value", without a line feed; the value of a token or key is masked.
  std::string ToString() const;
};

// The result of a login, with its tokens kept as a list because one login can carry several types.
// The lookups below search that list in order.
struct LoginRet : CallbackRet {
  Text open_id = "";
  Text user_id = "";
  Text pf = "";
  Text pf_key = "";
  // Starts present but empty. The code that walks it still tests for an absent list first, and new
  // code should do the same.
  RecordList<TokenRet> token = EmptyList<TokenRet>();
  Text morvan_ext = "";

  // Order matters for reading the tuple only; the log text of this record has its own order, with
  // pf and pf_key ahead of user_id.
  static constexpr auto Fields() {
    return std::tuple_cat(CallbackRet::Fields(),
                          std::tuple{Field{"open_id", &LoginRet::open_id}, Field{"user_id", &LoginRet::user_id},
                                     Field{"pf", &LoginRet::pf}, Field{"pf_key", &LoginRet::pf_key},
                                     Field{"token", &LoginRet::token}, Field{"morvan_ext", &LoginRet::morvan_ext}});
  }
  static LoginRet ParseJson(std::string_view text);
  static LoginRet FromJson(const eng::Json& message);
  std::string ToString() const;

  // The value of the first token of that type; "" when none matches.
  std::string GetTokenByType(int type) const;
  // Its expiry; 0 when none matches.
  std::int64_t GetTokenExpireByType(int type) const;
  // By platform: Tallo its access token (3), Kesto and its hall the access token (1), a guest
  // the guest token (6); "" for any other platform.
  std::string GetAccessToken() const;
};

// Its open_id and media_tag_name are printed under other labels, so ToString() output cannot be
// matched to the JSON names one to one.
struct WakeupRet : CallbackRet {
  Text open_id = "";
  Text media_tag_name = "";
  Text messageExt = "";
  Text lang = "";
  Text country = "";
  RecordList<KVPair> extInfo = EmptyList<KVPair>();

  static constexpr auto Fields() {
    return std::tuple_cat(
        CallbackRet::Fields(),
        std::tuple{Field{"open_id", &WakeupRet::open_id}, Field{"media_tag_name", &WakeupRet::media_tag_name},
                   Field{"messageExt", &WakeupRet::messageExt}, Field{"lang", &WakeupRet::lang},
                   Field{"country", &WakeupRet::country}, Field{"extInfo", &WakeupRet::extInfo}});
  }
  static WakeupRet ParseJson(std::string_view text);
  static WakeupRet FromJson(const eng::Json& message);
  std::string ToString() const;
};

struct ShareRet : CallbackRet {
  // A single text here, while WakeupRet and CardRet use the same name for a list of pairs. Code
  // shared between them cannot treat the member alike.
  Text extInfo = "";

  static constexpr auto Fields() {
    return std::tuple_cat(CallbackRet::Fields(), std::tuple{Field{"extInfo", &ShareRet::extInfo}});
  }
  static ShareRet ParseJson(std::string_view text);
  static ShareRet FromJson(const eng::Json& message);
  std::string ToString() const;
};

struct CardRet : CallbackRet {
  Text open_id = "";
  // The card list stays one undivided text; this record does not split it into cards.
  Text yx_card_list = "";
  RecordList<KVPair> extInfo = EmptyList<KVPair>();

  static constexpr auto Fields() {
    return std::tuple_cat(CallbackRet::Fields(),
                          std::tuple{Field{"open_id", &CardRet::open_id}, Field{"yx_card_list", &CardRet::yx_card_list},
                                     Field{"extInfo", &CardRet::extInfo}});
  }
  static CardRet ParseJson(std::string_view text);
  static CardRet FromJson(const eng::Json& message);
  std::string ToString() const;
};

// An advertisement's result; it has no base record.
struct ADRet {
  Text viewTag = "";
  int scene = 0;

  static constexpr auto Fields() {
    return std::tuple{Field{"viewTag", &ADRet::viewTag}, Field{"scene", &ADRet::scene}};
  }
  // With no flag to look at, a text that could not be read gives an empty viewTag and scene 0,
  // which looks the same as a message holding those values.
  static ADRet ParseJson(std::string_view text);
  static ADRet FromJson(const eng::Json& message);
  std::string ToString() const;
};

// One person in a RelationRet. It derives from nothing, so the outcome of the query is found only
// on the enclosing record.
struct PersonInfo {
  Text nickName = "";
  Text openId = "";
  Text gender = "";
  Text pictureSmall = "";
  Text pictureMiddle = "";
  Text pictureLarge = "";
  Text province = "";
  Text city = "";
  Text unionID = "";
  Text gpsCity = "";
  int distance = 0;
  bool isFriend = false;
  std::int64_t timestamp = 0;
  Text lang = "";
  Text country = "";
  // From here on the texts start absent, so a profile without these details differs from one where
  // they are empty.
  Text apple_email;
  Text apple_namePrefix;
  Text apple_nameSuffix;
  Text apple_familyName;
  Text apple_middleName;
  Text apple_givenName;
  Text apple_nickname;

  // The province entry gives a third argument, "_provice", as its accessor name. It is not simply
  // the field name with an underscore in front, and changing its spelling changes which JSON
  // member can fill the field.
  static constexpr auto Fields() {
    return std::tuple{Field{"nickName", &PersonInfo::nickName},
                      Field{"openId", &PersonInfo::openId},
                      Field{"gender", &PersonInfo::gender},
                      Field{"pictureSmall", &PersonInfo::pictureSmall},
                      Field{"pictureMiddle", &PersonInfo::pictureMiddle},
                      Field{"pictureLarge", &PersonInfo::pictureLarge},
                      Field{"province", &PersonInfo::province, "_provice"},
                      Field{"city", &PersonInfo::city},
                      Field{"unionID", &PersonInfo::unionID},
                      Field{"gpsCity", &PersonInfo::gpsCity},
                      Field{"distance", &PersonInfo::distance},
                      Field{"isFriend", &PersonInfo::isFriend},
                      Field{"timestamp", &PersonInfo::timestamp},
                      Field{"lang", &PersonInfo::lang},
                      Field{"country", &PersonInfo::country},
                      Field{"apple_email", &PersonInfo::apple_email},
                      Field{"apple_namePrefix", &PersonInfo::apple_namePrefix},
                      Field{"apple_nameSuffix", &PersonInfo::apple_nameSuffix},
                      Field{"apple_familyName", &PersonInfo::apple_familyName},
                      Field{"apple_middleName", &PersonInfo::apple_middleName},
                      Field{"apple_givenName", &PersonInfo::apple_givenName},
                      Field{"apple_nickname", &PersonInfo::apple_nickname}};
  }
  std::string ToString() const;
};

// The people found by a relation query. The list can be empty on success as well, so judge the
// outcome by flag and not by the number of persons.
struct RelationRet : CallbackRet {
  RecordList<PersonInfo> persons = EmptyList<PersonInfo>();
  int type = 0;  // eRelationRetType

  static constexpr auto Fields() {
    return std::tuple_cat(CallbackRet::Fields(),
                          std::tuple{Field{"persons", &RelationRet::persons}, Field{"type", &RelationRet::type}});
  }
  static RelationRet ParseJson(std::string_view text);
  static RelationRet FromJson(const eng::Json& message);
  std::string ToString() const;
};

struct LocationRet : CallbackRet {
  // Zero is also a valid coordinate, so a longitude and latitude of 0 do not show by themselves
  // whether a location was received; check flag.
  double longitude = 0;
  double latitude = 0;

  static constexpr auto Fields() {
    return std::tuple_cat(CallbackRet::Fields(), std::tuple{Field{"longitude", &LocationRet::longitude},
                                                            Field{"latitude", &LocationRet::latitude}});
  }
  static LocationRet ParseJson(std::string_view text);
  static LocationRet FromJson(const eng::Json& message);
  std::string ToString() const;
};

struct CountryFromIPRet : CallbackRet {
  // Absent until a message fills it, unlike the country in WakeupRet, which starts as an empty
  // text.
  Text country;
  bool isQueryByRequestHeader = false;

  static constexpr auto Fields() {
    return std::tuple_cat(CallbackRet::Fields(),
                          std::tuple{Field{"country", &CountryFromIPRet::country},
                                     Field{"isQueryByRequestHeader", &CountryFromIPRet::isQueryByRequestHeader}});
  }
  static CountryFromIPRet ParseJson(std::string_view text);
  static CountryFromIPRet FromJson(const eng::Json& message);
  std::string ToString() const;
};

struct RealNameAuthRet : CallbackRet {
  // Separate from the base record's flag and starting at 0, so a record that could not be read has
  // flag eFlag_Error together with errorCode 0. Check flag first.
  int errorCode = 0;  // RealNameAuthErrCode

  static constexpr auto Fields() {
    return std::tuple_cat(CallbackRet::Fields(), std::tuple{Field{"errorCode", &RealNameAuthRet::errorCode}});
  }
  static RealNameAuthRet ParseJson(std::string_view text);
  static RealNameAuthRet FromJson(const eng::Json& message);
  std::string ToString() const;
};

struct WebviewRet : CallbackRet {
  // Starts absent, so test it before dereferencing; the text is kept as received and is not parsed
  // here.
  Text msgData;

  // Even with a single field of its own, the record has to join the base list, or the outcome
  // would not be read.
  static constexpr auto Fields() {
    return std::tuple_cat(CallbackRet::Fields(), std::tuple{Field{"msgData", &WebviewRet::msgData}});
  }
  static WebviewRet ParseJson(std::string_view text);
  static WebviewRet FromJson(const eng::Json& message);
  std::string ToString() const;
};

}  // namespace Tavi
