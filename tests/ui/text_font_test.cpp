/*
 * Checks how TextFont turns a label's authored caption into the stored language, with its size and
 * face. The tests create labels in a bare headless world, without loading a scene. The language
 * comes from the "Languages" preference: Shown sets it before the component's first frame, and
 * later changes reach the labels through FollowLanguageEverywhere. The last test checks the
 * caption table itself.
 */
#include "ui/text_font.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_runtime.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "ui/language_follower.h"

namespace game {
namespace {

// Both pointers belong to the fixture's world and are valid only while it lives.
struct Caption {
  eng::UiText* label;
  TextFont* font;
};

class TextFontTest : public ::testing::Test {
 protected:
  // Newly made services for each test keep a language stored by one from reaching the next.
  TextFontTest() { eng::InstallServices(eng::MakeHeadlessServices()); }

  // A label with the caption component, after its first frame in the language.
  Caption Shown(const std::string& text, int code, float size = 50) {
    // The preference and the authored text must be in place before the frame below, in which the
    // component translates. Face 3 is a known start, which shows whether the component changed it.
    eng::Prefs().SetInt("Languages", code);
    eng::GameObject* object = run.world().CreateObject("Label");
    auto* label = object->AddComponent<eng::UiText>();
    label->text = text;
    label->size = size;
    label->language = 3;
    auto* font = object->AddComponent<TextFont>();
    run.StepFrames(1);
    return {label, font};
  }

  eng::HeadlessRuntime run;
};

TEST_F(TextFontTest, TranslatesItsCaptionsAndSetsTheirSizes) {
  struct Case {
    const char* caption;
    int code;
    const char* text;
    float size;
    int face;
  };
  // Size 50 is what Shown sets, so 43, 40 and 30 come from the table. An unknown caption keeps
  // text and size but still takes the language's face. Codes 0 and 7 lie outside 1 to 4 and leave
  // all three alone, hence face 3.
  const Case cases[] = {
      {"光圈触碰时，立\n刻吸收光圈", 1, "光圈触碰时，立\n刻吸收光圈", 43, 1},
      {"光圈触碰时，立\n刻吸收光圈", 4, "LUMOをせき\n止める", 50, 4},
      {"Kesto 登 陆", 4, "Kestoでログイン", 30, 4},
      {"Kesto 登 陆", 2, "Kesto 登 入", 50, 2},
      {"点击屏幕\n释放水纹", 3, "Tap to release\nLUMO", 40, 3},
      // The mend: a line break where the apostrophe and "n" stood.
      {"长按并拖动\n可以移动位置", 4, "ドラッグで\n移動可能", 50, 4},
      {"not a caption", 4, "not a caption", 50, 4},
      {"Kesto 登 陆", 0, "Kesto 登 陆", 50, 3},
      {"Kesto 登 陆", 7, "Kesto 登 陆", 50, 3},
  };
  for (const Case& c : cases) {
    const Caption shown = Shown(c.caption, c.code);
    EXPECT_EQ(shown.label->text, c.text) << c.caption << " in " << c.code;
    EXPECT_EQ(shown.label->size, c.size) << c.caption << " in " << c.code;
    EXPECT_EQ(shown.label->language, c.face) << c.caption << " in " << c.code;
    EXPECT_EQ(shown.font->i, c.code);
  }
}

TEST_F(TextFontTest, APickedLanguageTranslatesAgainFromTheAuthoredCaption) {
  const Caption shown = Shown("Kesto 登 陆", 4);
  ASSERT_EQ(shown.label->size, 30);
  eng::Prefs().SetInt("Languages", 3);
  // No frame is stepped after this, so the call itself must update the label.
  FollowLanguageEverywhere(run.world());
  EXPECT_EQ(shown.label->text, "Kesto Login");
  EXPECT_EQ(shown.label->size, 50) << "the Japanese size is not kept";
  EXPECT_EQ(shown.label->language, 3);
}

// The caption has no row in the table, so only the face may follow the language; translating again
// would overwrite the other component's text.
TEST_F(TextFontTest, ALabelItDoesNotTranslateKeepsItsTextWhenTheLanguageChanges) {
  const Caption shown = Shown("继续", 1);
  shown.label->text = "Next";  // another caption component's translation
  eng::Prefs().SetInt("Languages", 4);
  FollowLanguageEverywhere(run.world());
  EXPECT_EQ(shown.label->text, "Next");
  EXPECT_EQ(shown.label->language, 4);
}

TEST_F(TextFontTest, EveryCaptionHasItsTextInEveryLanguage) {
  EXPECT_EQ(FontCaptions().size(), 18u);
  for (const CaptionText& row : FontCaptions()) {
    // Starts at 1 because index 0, language 1, may be empty: the caption then stands for itself.
    for (std::size_t i = 1; i < row.texts.size(); ++i) {
      EXPECT_FALSE(row.texts[i].empty()) << row.caption;
      EXPECT_EQ(std::string_view(row.texts[i]).find("'n"), std::string_view::npos) << row.caption;
    }
  }
}

}  // namespace
}  // namespace game
