/*
 * Checks the text format for scripted input in two stages. ParseInputScript yields either an
 * InputScript or a single refusal text, and the tests look at the parsed steps and at the exact
 * wording of refusals. The script then goes into a ScriptPlayer, which is polled once per frame,
 * so an index into the recorded polls is a frame number of the script. The player tests depend on
 * the global Screen(), which their fixture sets before a test and puts back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/headless/input_script.h"
#include "platform/headless/script_player.h"
#include "platform/render/screen.h"
#include "support/log_capture.h"

namespace eng {
namespace {

// A refused text adds a non-fatal failure and yields an empty script, so the caller goes on
// running. Tests that index into the steps therefore have to check their count first.
InputScript Parsed(const std::string& text) {
  auto parsed = ParseInputScript(text);
  if (auto* error = std::get_if<std::string>(&parsed)) ADD_FAILURE() << *error;
  return std::holds_alternative<InputScript>(parsed) ? std::get<InputScript>(parsed) : InputScript{};
}

TEST(InputScript, ReadsEveryActionWithFramesOrSeconds) {
  InputScript script = Parsed(R"(# the pause road
0 press 960 540
10 move 970.5 540
0.5s release
1s tap @Canvas/PanelGame/Pause   # a comment after a step
2s drag 100 900 to 1800 900 over 30
2s drag @A to @B
3s key back
3s key shift+left
3s key selectall
4s type "Kai \"the\" \\ one\n"
4s wheel -1.5
5s pause
6s resume
)");
  // The indexing below needs all 13 steps, so a wrong count ends the test here instead of reading
  // past the end of the vector.
  ASSERT_EQ(script.steps.size(), 13u);
  using K = ScriptStep::Kind;
  EXPECT_EQ(script.steps[0].kind, K::Press);
  EXPECT_EQ(script.steps[0].at->canvas, (Vec2{960, 540}));
  EXPECT_EQ(script.steps[1].frame, 10);
  EXPECT_EQ(script.steps[2].frame, 30) << "seconds count 60 frames each";
  // A release may leave out its point, and the step then carries no position at all rather than a
  // zero one.
  EXPECT_FALSE(script.steps[2].at);
  EXPECT_EQ(script.steps[3].at->path, "Canvas/PanelGame/Pause");
  EXPECT_EQ(script.steps[3].line, 5);
  EXPECT_EQ(script.steps[4].frames, 30);
  // A quarter of 60 frames is 15; the drag above it gives its own length of 30.
  EXPECT_EQ(script.steps[5].frames, 15) << "a drag takes a quarter second unless told";
  EXPECT_EQ(script.steps[6].key, ScriptKey::Back);
  EXPECT_EQ(script.steps[7].edit, (EditKeyPress{EditKey::Left, true}));
  EXPECT_EQ(script.steps[8].edit, (EditKeyPress{EditKey::SelectAll, false}));
  EXPECT_EQ(script.steps[9].text, "Kai \"the\" \\ one\n");
  EXPECT_FLOAT_EQ(script.steps[10].steps, -1.5f);
  EXPECT_EQ(script.steps[11].kind, K::Pause);
  EXPECT_EQ(script.steps[12].kind, K::Resume);
}

struct BadScript {
  const char* text;
  const char* says;  // the whole refusal
};

TEST(InputScript, RefusesAMalformedScriptNamingItsFirstFaultyLine) {
  const BadScript cases[] = {
      {"0 jump 1 2", "line 1: unknown action \"jump\""},
      {"# ok\n\nsoon tap 1 2", "line 3: expected the time, not \"soon\""},
      {"1.5 tap 1 2", "line 1: the time in frames must be whole (or add s for seconds)"},
      {"-1 tap 1 2", "line 1: the time is out of range"},
      {"5 tap 1 2\n4 tap 1 2", "line 2: the time goes back (frame 4 after frame 5)"},
      {"0 tap 1", "line 1: expected a y coordinate"},
      {"0 tap 2000 10", "line 1: the point lies outside the 1920x1080 canvas"},
      {"0 tap @", "line 1: @ needs an object's path"},
      {"0 tap 1 2 3", "line 1: unexpected \"3\" after the tap"},
      {"0 drag 1 2 3 4", "line 1: a drag reads: drag FROM to TO [over TIME]"},
      {"0 drag 1 2 to 3 4 over 0", "line 1: a drag takes at least one frame"},
      {"0 key hyper", "line 1: unknown key \"hyper\""},
      {"0 type \"open", "line 1: the text's closing quote is missing"},
      {"0 type \"\\q\"", "line 1: unknown escape \\q"},
      {"0 type \"\xC3\x28\"", "line 1: the text is not UTF-8"},
      {"0 wheel lots", "line 1: expected wheel steps, not \"lots\""},
      {"0 release 1 2 extra", "line 1: unexpected \"extra\" after the release"},
  };
  for (const BadScript& c : cases) {
    auto parsed = ParseInputScript(c.text);
    // The next line takes the string out of the variant, which would throw if the script had been
    // accepted.
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
    EXPECT_EQ(std::get<std::string>(parsed), c.says) << c.text;
  }
}

// Plays a script and records what each frame's poll reported.
class ScriptPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Screen();
    Screen() = ScreenInfo{960, 720, 1};  // the canvas at half size, 90 px bars above and below
  }
  // Screen() is shared by the whole process, so a size left behind would shift the points in tests
  // that run later.
  void TearDown() override { Screen() = saved_; }
  // The first poll is frame 0, so a step at frame n shows up in polls[n] when at least n + 1
  // frames are played. The player stays in the fixture so that a test can ask for its failures and
  // pending steps afterwards.
  std::vector<RawInput> Play(const std::string& text, int frames, ScriptPlayer::Locator locate = {}) {
    player = std::make_unique<ScriptPlayer>(Parsed(text), nullptr, std::move(locate));
    std::vector<RawInput> polls;
    for (int i = 0; i < frames; ++i) polls.push_back(player->Poll());
    return polls;
  }
  std::unique_ptr<ScriptPlayer> player;

 private:
  ScreenInfo saved_;
};

TEST_F(ScriptPlayerTest, CanvasPointsFitTheScreenAsTheUiDoes) {
  std::vector<RawInput> polls = Play("1 tap 1920 0\n", 3);
  EXPECT_FALSE(polls[0].pointerPressedThisFrame);
  EXPECT_TRUE(polls[1].pointerPressedThisFrame);
  // The 1920x1080 canvas fits a 960x720 screen at scale 0.5 and fills 540 of the 720 rows, which
  // leaves bars of (720 - 540) / 2 = 90. The canvas point (1920, 0) becomes (960, 0 + 90).
  EXPECT_EQ(polls[1].pointerPosition, (Vec2{960, 90}));
  EXPECT_TRUE(polls[2].pointerReleasedThisFrame) << "a tap releases one frame later";
}

TEST_F(ScriptPlayerTest, DragsMoveEvenlyThenRelease) {
  std::vector<RawInput> polls = Play("0 drag 0 540 to 400 540 over 4\n", 7);
  EXPECT_TRUE(polls[0].pointerPressedThisFrame);
  // Canvas x runs from 0 to 400, which is 200 screen pixels over 4 frames, or 50 per frame. The
  // press takes frame 0, the moves frames 1 to 4 and the release frame 5.
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(polls[static_cast<size_t>(k)].pointerHeld);
    EXPECT_FLOAT_EQ(polls[static_cast<size_t>(k)].pointerPosition.x, 50.0f * static_cast<float>(k)) << k;
  }
  EXPECT_TRUE(polls[5].pointerReleasedThisFrame);
  EXPECT_FALSE(polls[6].pointerHeld);
}

TEST_F(ScriptPlayerTest, NamedObjectsAreFoundWhenTheirStepIsDue) {
  int asked = 0;
  auto locate = [&](std::string_view path) -> std::optional<Vec2> {
    ++asked;
    if (path == "Canvas/Play") return Vec2{300, 200};
    return std::nullopt;
  };
  test::LogLines log;
  std::vector<RawInput> polls = Play("2 tap @Canvas/Play\n4 tap @Canvas/Gone\n5 key back\n5 type \"hi\"\n", 7, locate);
  // The locator runs once for each step that names an object, whether or not it finds one; the key
  // and type steps do not call it.
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(polls[2].pointerPressedThisFrame);
  // The locator's answer is used as a screen position as it stands. Fitted like a canvas point,
  // (300, 200) would have come out as (150, 190).
  EXPECT_EQ(polls[2].pointerPosition, (Vec2{300, 200}));
  EXPECT_FALSE(polls[4].pointerPressedThisFrame) << "a missing object's step is skipped";
  // A step whose object is not found counts as a failure and logs one error with its script line,
  // and the steps after it still play.
  EXPECT_EQ(player->failures(), 1);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("line 2"), std::string::npos);
  // Two steps due on the same frame are merged into one poll, so the back key and the text arrive
  // together.
  EXPECT_EQ(polls[5].backKeyPresses, 1);
  EXPECT_EQ(polls[5].typedText, "hi");
  EXPECT_EQ(player->pendingSteps(), 0u);
}

}  // namespace
}  // namespace eng
