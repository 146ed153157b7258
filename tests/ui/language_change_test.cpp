/*
 * Checks the lookup of runtime texts by key and language. The fixture installs headless services
 * and adds one LanguageChange to a world; In() stores a language code in the prefs and then asks
 * for a key. Codes 1 to 4 each give their own texts, other codes and unknown keys give an empty
 * string, and since the code is read at the lookup, a test can switch language between two calls.
 */
#include "ui/language_change.h"

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"

namespace game {
namespace {

class LanguageChangeTest : public ::testing::Test {
 protected:
  LanguageChangeTest() {
    eng::InstallServices(eng::MakeHeadlessServices());
    changer = world.CreateObject("Texts")->AddComponent<LanguageChange>();
  }
  // Change takes only the key, so the code has to be in the prefs before the call.
  std::string In(int code, std::string_view key) {
    eng::Prefs().SetInt("Languages", code);
    return changer->Change(key);
  }

  eng::World world;
  LanguageChange* changer = nullptr;
};

TEST_F(LanguageChangeTest, GivesTheKeyInEachLanguageAndNothingOutsideOneToFour) {
  struct Case {
    int code;
    const char* levels;
    const char* shared;
  };
  const Case cases[] = {
      {0, "", ""},
      {1, "关", "  分 享 成 功！"},
      {2, "關", "  分 享 成 功！"},
      {3, " Levels", "Successfully shared."},
      {4, "レベル", "  共有しました。"},
      {5, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(In(c.code, "关"), c.levels) << "code " << c.code;
    EXPECT_EQ(In(c.code, "分 享 成 功！"), c.shared) << "code " << c.code;
  }
  EXPECT_EQ(In(1, "no such key"), "");
  EXPECT_EQ(LanguageChange::Instance(), changer);
}

TEST_F(LanguageChangeTest, FollowsAChangeOfTheStoredLanguageAtOnce) {
  EXPECT_EQ(In(3, "经典"), "Classic");
  EXPECT_EQ(In(4, "经典"), "クラシック");
}

TEST_F(LanguageChangeTest, CarriesTheMendedTexts) {
  // Traditional characters in the traditional share failure, and a space after "mode.".
  EXPECT_EQ(In(2, "分 享 失 败"), "  分 享 失 敗");
  EXPECT_NE(In(3, "与服务器断开连接，将以线下模式继续游戏。\n为避免存档数据丢失，建议重新登陆").find("offline mode. We"),
            std::string::npos);
}

TEST_F(LanguageChangeTest, TheLinkedTextSetsItsLabelSizeInJapaneseOnly) {
  auto* label = world.CreateObject("Label")->AddComponent<eng::UiText>();
  // Any start size but 35 would do: 40 must survive the lookup in code 3 and turn to 35 in code 4.
  label->size = 40;
  changer->_text = label;
  EXPECT_EQ(In(3, "塔洛已绑定"), "  Tallo Linked");
  EXPECT_EQ(label->size, 40);
  EXPECT_EQ(In(4, "塔洛已绑定"), "  Tallo連携済み");
  EXPECT_EQ(label->size, 35);
}

TEST_F(LanguageChangeTest, EveryKeyHasATextInEveryLanguage) {
  // Adding or removing a text means changing this count too.
  EXPECT_EQ(RuntimeTexts().size(), 23u);
  for (const RuntimeText& row : RuntimeTexts())
    for (std::string_view text : row.texts) EXPECT_FALSE(text.empty()) << row.key;
}

}  // namespace
}  // namespace game
