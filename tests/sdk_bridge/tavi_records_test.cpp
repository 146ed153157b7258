// The SDK's result records read from the adapter's JSON, and their text forms.
#include "sdk_bridge/tavi_records.h"

#include <gtest/gtest.h>

#include "sdk_bridge/tavi_group_records.h"
#include "sdk_bridge/tavi_notice_records.h"
#include "support/log_lines.h"

namespace {

using Tavi::LoginRet;
using Tavi::Text;

// The token has no value member and several texts are missing, so the test can see what unset
// fields hold.
constexpr const char* kLogin =
    R"({"TaviMethod":"OnLoginNotify","flag":0,"platform":2,"open_id":"A","token":[{"type":1,"expiration":900}]})";

// The marker is spelled as the record readers write it; correcting it here would find no lines.
std::vector<std::string> ErrroLines(const sdk_test::LogLines& log) { return log.Containing("errro:"); }

TEST(TaviRecords, ALoginMessageFillsTheRecordByMemberName) {
  sdk_test::LogLines log;
  const LoginRet login = LoginRet::ParseJson(kLogin);
  EXPECT_EQ(login.flag, 0);
  EXPECT_EQ(login.platform, 2);
  EXPECT_EQ(login.open_id, Text("A"));
  ASSERT_TRUE(login.token && login.token->size() == 1);
  EXPECT_EQ((*login.token)[0].type, 1);
  EXPECT_EQ((*login.token)[0].expiration, 900);
  // A member missing from the JSON keeps its default, an empty text, which differs from the none
  // that an explicit null gives.
  EXPECT_EQ((*login.token)[0].value, Text(""));
  for (const Text* text : {&login.desc, &login.user_id, &login.pf, &login.pf_key, &login.morvan_ext})
    EXPECT_EQ(*text, Text(""));
  EXPECT_TRUE(log.All().empty());
}

TEST(TaviRecords, TheLaterOfTwoKeysForOneFieldWins) {
  // A key with a leading underscore names the same field as the key without it. The position in
  // the text decides, not the spelling: flag 0 followed by _flag 1001 gives 1001, and the reverse
  // order gives 0.
  const std::pair<const char*, int> cases[] = {
      {R"({"flag":0,"_flag":1001})", 1001},
      {R"({"_flag":1001,"flag":0})", 0},
      {R"({"_open_id":"B","flag":3})", 3},
  };
  for (const auto& [text, flag] : cases) EXPECT_EQ(LoginRet::ParseJson(text).flag, flag) << text;
  EXPECT_EQ(LoginRet::ParseJson(R"({"_open_id":"B"})").open_id, Text("B"));
}

TEST(TaviRecords, AValueOfTheWrongKindFailsTheWholeRecordWithOneLine) {
  const char* const cases[] = {
      R"({"open_id":"A","flag":"0"})",                   // digits in a text
      R"({"open_id":"A","flag":2147483648})",            // beyond 32 bits
      R"({"open_id":"A","flag":null})",                  // null for a number
      R"({"open_id":"A","desc":["x"]})",                 // an array for a text
      R"({"open_id":"A","token":[{"type":"access"}]})",  // inside a list
      R"({"open_id":"A","token":{}})",                   // an object for a list
      R"({"open_id":"A",)",                              // malformed
      R"(["open_id"])",                                  // not an object
  };
  for (const char* text : cases) {
    // A new collector per case makes the line counts below belong to that case alone.
    sdk_test::LogLines log;
    const LoginRet login = LoginRet::ParseJson(text);
    EXPECT_EQ(login.flag, -1) << text;
    // Where open_id was read correctly before the bad value, it is still discarded: the result is
    // a fresh record with flag -1 and an empty token list, not a half-filled one.
    EXPECT_EQ(login.open_id, Text("")) << text;
    EXPECT_TRUE(login.token && login.token->empty()) << text;
    EXPECT_EQ(ErrroLines(log).size(), 1u) << text;
    // Together with the check above, this says that the one error line is the only line logged.
    EXPECT_EQ(log.All().size(), 1u) << text;
  }
}

TEST(TaviRecords, UnknownMembersAreSkippedWholeAndNullMakesNone) {
  const LoginRet login = LoginRet::ParseJson(
      R"({"TaviMethod":"OnLoginNotify","extra":{"a":[1,2]},"flag":0,"token":null,"desc":null,"pf":"p"})");
  // Unknown members are skipped with everything nested in them, so the members after extra are
  // still read. Null is accepted for a text or a list and gives none, while null for a number
  // fails the record.
  EXPECT_EQ(login.flag, 0);
  EXPECT_EQ(login.token, std::nullopt);
  EXPECT_EQ(login.desc, std::nullopt);
  EXPECT_EQ(login.pf, Text("p"));
  const LoginRet extraInToken = LoginRet::ParseJson(R"({"token":[{"type":5,"value":"v","note":[1]}]})");
  ASSERT_TRUE(extraInToken.token && extraInToken.token->size() == 1);
  EXPECT_EQ((*extraInToken.token)[0].value, Text("v"));
}

TEST(TaviRecords, BlankTextsGiveAFreshRecordQuietly) {
  for (const char* text : {"", "   \n", "null", " null "}) {
    sdk_test::LogLines log;
    EXPECT_EQ(LoginRet::ParseJson(text).flag, -1) << text;
    EXPECT_TRUE(log.All().empty()) << text;
  }
}

TEST(TaviRecords, ReaderErrorsNeverQuoteTheMessage) {
  // One text ends inside the secret and the other breaks right after it, where an error message
  // would be most likely to quote its surroundings. The checks look for the first eight
  // characters, so a shortened quote is caught as well.
  sdk_test::LogLines log;
  LoginRet::ParseJson(R"({"pf_key":"3c5e7a9b1d2f4e6a8c0b1d3f5e7a9c2b)");  // unterminated
  LoginRet::ParseJson(R"({"token":[{"value":"9F1E7C3A5B2D4E6F8A0C"x}]})");
  for (const auto& line : log.All()) {
    EXPECT_EQ(line.text.find("3c5e7a9b"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("9F1E7C3A"), std::string::npos) << line.text;
  }
  // Both reads must have logged their error; otherwise the loop above would have had nothing to
  // check.
  EXPECT_EQ(ErrroLines(log).size(), 2u);
}

TEST(TaviRecords, AccessTokenByPlatform) {
  LoginRet login;
  // The entries give type, value and expiration. Type 1 occurs twice to show that the first match
  // wins: "access" with 10, not "second" with 40.
  login.token = std::vector<Tavi::TokenRet>{{1, "access", 10}, {3, "tallo", 20}, {6, "guest", 30}, {1, "second", 40}};
  // Platform 1 takes the token of type 3, platforms 2 and 4 take type 1, and platform 5 takes type
  // 6. Platforms 3 and 7 have no token and give an empty text.
  const std::pair<int, const char*> cases[] = {{1, "tallo"}, {2, "access"}, {4, "access"},
                                               {5, "guest"}, {3, ""},       {7, ""}};
  for (const auto& [platform, token] : cases) {
    login.platform = platform;
    EXPECT_EQ(login.GetAccessToken(), token) << platform;
  }
  EXPECT_EQ(login.GetTokenExpireByType(1), 10);
  // A type that is not in the list gives 0 and an empty text, not an error.
  EXPECT_EQ(login.GetTokenExpireByType(5), 0);
  EXPECT_EQ(login.GetTokenByType(5), "");
}

TEST(TaviRecords, TextFormsFollowDeclarationOrderAndHideSecrets) {
  LoginRet login = LoginRet::ParseJson(
      R"({"flag":0,"desc":"ok","platform":2,"open_id":"A","pf":"p","pf_key":"secretkey",
          "token":[{"type":1,"value":"secrettoken","expiration":5},{"type":9,"value":"","expiration":0}]})");
  // A secret is replaced by <hidden> just when it has a value: the second token is empty, so
  // nothing follows its label. Its type 9 is printed as errorType. The tokens stand between
  // user_id and morvan_ext.
  EXPECT_EQ(login.ToString(),
            "flag:0\ndesc:ok\nplatform:2\nopen_id:A\npf:p\npf_key:<hidden>\nuser_id:\n"
            "eToken_Kesto_Access:<hidden>\nexpiration:5\nerrorType:\nexpiration:0\nmorvan_ext:\n");

  Tavi::WakeupRet wakeup = Tavi::WakeupRet::ParseJson(
      R"({"flag":0,"desc":null,"open_id":"W","extInfo":[{"key":"atoken","value":"AT"},{"key":"ptoken","value":"PT"},
          {"key":"platform","value":"kesto_m"}]})");
  // The extra entries are hidden by key: atoken and ptoken lose their values, while platform is
  // shown. The null desc prints like an empty one.
  EXPECT_EQ(wakeup.ToString(),
            "flag:0\ndesc:\nplatform:0\nopenid:W\nmediaTagName:\nmessageExt:\nlang:\ncountry:\n"
            "atoken:<hidden>\nptoken:<hidden>\nplatform:kesto_m\n");

  Tavi::PersonInfo person;
  person.isFriend = true;
  const std::string personText = person.ToString();
  EXPECT_NE(personText.find("isFriend:True\n"), std::string::npos);
  EXPECT_NE(personText.find("apple_email:\n"), std::string::npos);
}

TEST(TaviRecords, GroupResultsAlwaysHoldTheirNestedRecords) {
  const Tavi::GroupRet fresh;
  // The nested records exist without any JSON, so callers can read through them without a check.
  ASSERT_TRUE(fresh.mKestoGroupInfo && fresh.mYxGroupInfo && fresh.mKestoGroupInfoV2);
  EXPECT_EQ(fresh.mKestoGroupInfoV2->relation, -1);
  const Tavi::GroupRet read = Tavi::GroupRet::ParseJson(
      R"({"flag":0,"mKestoGroupInfoV2":{"guildId":"1","kestoGroups":[{"groupId":"g0","groupName":"n0"}]}})");
  ASSERT_TRUE(read.mKestoGroupInfoV2 && read.mKestoGroupInfoV2->kestoGroups);
  EXPECT_EQ(read.mKestoGroupInfoV2->relation, -1) << "a nested record starts fresh";
  EXPECT_EQ(read.mKestoGroupInfoV2->kestoGroups->at(0).groupName, Text("n0"));
  // A nested record is printed straight after its label, so the label shares a line with the first
  // field, as in mKestoGroupInfoV2:relation:-1.
  EXPECT_NE(read.ToString().find("errorCode:0\nmKestoGroupInfoV2:relation:-1\nguildId:1\nguildName:\n"
                                 "groupId:g0\ngroupName:n0\n\n\nmKestoGroupInfo:groupName:"),
            std::string::npos)
      << read.ToString();
}

TEST(TaviRecords, NoticeListsComeFromTheNoticeListMemberOnly) {
  sdk_test::LogLines log;
  const auto notices = Tavi::NoticeInfoList::ParseJson(
      R"({"_notice_list":[{"msg_id":"1","picArray":[{"picPath":"p","screenDir":1}]}]})");
  ASSERT_EQ(notices.size(), 1u);
  ASSERT_TRUE(notices[0].picArray && notices[0].picArray->size() == 1);
  const std::string picture = notices[0].picArray->at(0).ToString();
  // Cutting from the last screenDir label to the end also proves that this line closes the text.
  // The value 1 is printed as PORTRAIT.
  EXPECT_EQ(picture.substr(picture.rfind("screenDir:")), "screenDir:PORTRAIT\n");
  EXPECT_TRUE(log.All().empty());

  // An object in place of the list gives no notices and logs nothing, whereas a document without
  // the member gives none and logs one error line.
  EXPECT_TRUE(Tavi::NoticeInfoList::ParseJson(R"({"_notice_list":{}})").empty());
  EXPECT_TRUE(log.All().empty());
  EXPECT_TRUE(Tavi::NoticeInfoList::ParseJson("{}").empty());
  EXPECT_EQ(ErrroLines(log).size(), 1u);
}

}  // namespace
