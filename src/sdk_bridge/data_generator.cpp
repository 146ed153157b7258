/*
 * Builds sample SDK results once and picks between them by setting. Each accessor passes its
 * setting text to Choose, which turns it into a code through ParseConfig and returns either the
 * success sample or the failure sample carrying that code. The accessors return references or a
 * pointer to the generator's own records, so a later call of the same accessor may change a record
 * handed out before.
 */
#include "sdk_bridge/data_generator.h"

#include <initializer_list>
#include <string>

#include "platform/log.h"

namespace Tavi {
namespace {

// Fixtures of the simulation; the real platforms never see them.
constexpr const char* kOpenId = "5C2F0B7E9A41D3866E0F2B1C7A9D4E38";
// Differs from kOpenId, so the sample wake-up comes from another account than the one the login
// sample reports.
constexpr const char* kWakeupOpenId = "A3E9D1F07B2C48659E1D0F3A7C5B2E64";
constexpr const char* kAccessToken = "9F609942C68F3B122EBAC9191E0087D0";
constexpr const char* kPayToken = "1B3D5F7A9C2E4B6D8F0A1C3E5B7D9F4A";
constexpr const char* kPfKey = "3c5e7a9b1d2f4e6a8c0b1d3f5e7a9c2b";
constexpr std::int64_t kTokenExpiry = 1893456000;

PersonInfo SamplePerson(const char* nick, const char* openId) {
  PersonInfo person;
  person.nickName = nick;
  person.openId = openId;
  person.gender = "男";
  person.pictureSmall = "https://avatars.example/sample/40";
  person.pictureLarge = "https://avatars.example/sample/100";
  return person;
}

}  // namespace

DataGenerator& DataGenerator::Instance() {
  // When Load gives nothing, default settings with nine empty texts take its place, and each empty
  // text selects success. Later changes to the control document don't reach this instance.
  static DataGenerator generator(CallbackStates::Load().value_or(CallbackStates{}));
  return generator;
}

int DataGenerator::ParseConfig(std::string_view setting) {
  // A text shorter than five characters is fine here, because substr clamps the count. "cancel"
  // gives 0 without a warning, while a text that begins with "eFlag" but names no flag gives 0
  // with one.
  if (setting.empty() || setting.substr(0, 5) != "eFlag") return 0;
  if (const std::optional<int> code = eFlag::ByName(setting)) return *code;
  eng::LogWarning("DataGenerator: no result flag is named " + std::string(setting));
  return 0;
}

// Fills the fixed parts of every sample. Failure records get no final flag here, since Choose
// writes it each time it hands one out.
DataGenerator::DataGenerator(CallbackStates states) : states_(std::move(states)) {
  loginSuccess_ = LoginRet();
  loginSuccess_.flag = eFlag::eFlag_Succ;
  loginSuccess_.platform = ePlatform_Kesto;
  loginSuccess_.desc = ":-) , Kesto授权成功 cb: content: success statusCode: 200";
  loginSuccess_.open_id = kOpenId;
  loginSuccess_.pf = "desktop_m_kesto-2001-android-2001-sample";
  loginSuccess_.pf_key = kPfKey;
  loginSuccess_.user_id = "";
  loginSuccess_.token = std::vector<TokenRet>{{eTokenType::eToken_Kesto_Access, kAccessToken, kTokenExpiry},
                                              {eTokenType::eToken_Kesto_Pay, kPayToken, kTokenExpiry}};
  // Only a starting value: LoginData returns this record after Choose has replaced the flag with
  // the setting's code.
  loginFailure_.flag = eFlag::eFlag_Error;
  loginFailure_.desc = "Login fail";
  loginFailure_.platform = ePlatform_Kesto;
  loginFailure_.open_id = kOpenId;

  // Every success sample answers success; failures take the setting's code when chosen.
  for (CallbackRet* success :
       std::initializer_list<CallbackRet*>{&authSuccess_, &shareSuccess_, &relationSuccess_, &groupSuccess_,
                                           &cardSuccess_, &locationSuccess_, &nearbySuccess_})
    success->flag = eFlag::eFlag_Succ;
  authSuccess_.desc = "实名认证成功";
  authFailure_.desc = "实名认证失败";
  shareSuccess_.desc = "Share success";
  shareSuccess_.extInfo = "Kesto share extInfo";
  shareFailure_.desc = "Share fail";
  shareFailure_.extInfo = "Kesto share extInfo";

  relationSuccess_.desc = "Query relation success";
  // The person carries the login sample's open id, so the relation result describes the player who
  // is logged in.
  relationSuccess_.persons = std::vector<PersonInfo>{SamplePerson("sample player", kOpenId)};
  relationFailure_.desc = "Query relation fail";

  // Wake-up has a single record for success and failure; WakeupData overwrites this flag before it
  // returns the record.
  wakeup_.flag = eFlag::eFlag_Succ;
  wakeup_.platform = ePlatform_Kesto;
  wakeup_.open_id = kWakeupOpenId;
  wakeup_.extInfo = std::vector<KVPair>{
      {"platform", "kesto_m"},        {"leftViewText", "游戏详情"},   {"launchfrom", "sq_gamecenter"},
      {"fling_action_key", "2"},      {"current_uin", kWakeupOpenId}, {"openid", kWakeupOpenId},
      {"fling_code_key", "20170214"}, {"atoken", kAccessToken},       {"ptoken", kPayToken}};

  groupSuccess_.desc = "bind group success";
  groupSuccess_.mKestoGroupInfoV2 = KestoGroupInfoV2{};
  groupSuccess_.mKestoGroupInfoV2->guildId = "1";
  groupSuccess_.mKestoGroupInfoV2->guildName = "name";
  groupSuccess_.mKestoGroupInfoV2->kestoGroups =
      std::vector<KestoGroup>{{"groupId0", "_groupName0"}, {"groupId1", "_groupName1"}};
  groupFailure_.desc = "the guild has no group bound";

  cardSuccess_.open_id = "oTallo_sample_open_id";
  // The raw string keeps its backslashes, so card_ext is itself a JSON text inside the outer JSON
  // and has to be parsed a second time.
  cardSuccess_.extInfo = std::vector<KVPair>{
      {"yxapi_add_card_to_yx_card_list",
       R"([{"card_id":"sample_card","card_ext":"{\"code\":\"\",\"openid\":\"\",\"timestamp\":\"1487000000\",\"signature\":\"abcdefghij\"}"}])"}};
  cardFailure_.desc = "Bind card fail";

  locationSuccess_.desc = "locate success";
  locationFailure_.desc = "location service is closed!";
  nearbySuccess_.desc = "query nearby success";
  nearbySuccess_.persons = std::vector<PersonInfo>{SamplePerson("sample neighbour", kOpenId),
                                                   SamplePerson("second neighbour", kWakeupOpenId)};
  nearbyFailure_.desc = "location service is closed!";
  cleanLocation_.flag = eFlag::eFlag_Succ;
  cleanLocation_.desc = R"({"message":"success","code":"0"})";
  webview_.flag = eFlag::eFlag_Succ;
  webview_.msgData = std::string("浏览器打开关闭回调，0") + "为打开回调，" + "1为关闭回调";
}

// Zero stands for success, whether the setting is empty, lacks the prefix, names an unknown flag
// or names a flag whose code is 0. Any other code is written into the shared failure record, and
// the success record is left untouched. With a code of 7, for example, the caller gets the failure
// sample with flag 7 and its usual description.
template <class Record>
Record& DataGenerator::Choose(const std::string& setting, Record& success, Record& failure) {
  const int code = ParseConfig(setting);
  if (code == 0) return success;
  failure.flag = code;
  return failure;
}

const LoginRet& DataGenerator::LoginData() { return Choose(states_.loginState, loginSuccess_, loginFailure_); }

const RealNameAuthRet& DataGenerator::AuthData() {
  // The platform comes from whichever login sample the login setting selects, so the two results
  // agree on it. Asking for it runs Choose for the login as well, which may log a warning or set
  // the login failure's flag.
  const int platform = LoginData().platform;
  RealNameAuthRet& chosen = Choose(states_.authState, authSuccess_, authFailure_);
  chosen.platform = platform;
  return chosen;
}

const ShareRet& DataGenerator::ShareData() { return Choose(states_.shareState, shareSuccess_, shareFailure_); }
const RelationRet& DataGenerator::RelationData() {
  return Choose(states_.relationState, relationSuccess_, relationFailure_);
}

const WakeupRet* DataGenerator::WakeupData() {
  // The prefix is tested here because ParseConfig gives 0 both for no setting and for an unknown
  // name. An empty setting therefore means no wake-up at all, while a misspelt "eFlag" name still
  // yields a record, with flag 0.
  if (states_.wakeupState.substr(0, 5) != "eFlag") return nullptr;
  wakeup_.flag = ParseConfig(states_.wakeupState);
  return &wakeup_;
}

const GroupRet& DataGenerator::GroupData() { return Choose(states_.groupState, groupSuccess_, groupFailure_); }
const CardRet& DataGenerator::CardData() { return Choose(states_.cardState, cardSuccess_, cardFailure_); }
const LocationRet& DataGenerator::LocationData() {
  return Choose(states_.locationState, locationSuccess_, locationFailure_);
}
const RelationRet& DataGenerator::nearbyData() { return Choose(states_.nearbyState, nearbySuccess_, nearbyFailure_); }

}  // namespace Tavi
