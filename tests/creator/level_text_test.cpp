// The board as level text and back: the export and the draft byte for byte, their refusals,
// the permission a run gives and the edits that withdraw it, and a pasted text that is refused
// whole with the board left as it was.
#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/new_touch.h"
#include "core/scene_seting.h"
#include "creator/creator_text.h"
#include "creator/data_names.h"
#include "creator/get_node_use_time.h"
#include "creator/panel_creator.h"
#include "creator/pasted_text.h"
#include "platform/object.h"
#include "platform/sound/audio_source.h"
#include "platform/ui/ui_input_field.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_text_area.h"
#include "platform/ui/ui_toggle.h"
#include "platform/world.h"
#include "support/creator_game.h"

namespace game {
namespace {

using creator_test::CreatorGame;

// The comparison is by bytes, so field order and number format count too. Coordinates are quoted
// text in short form, 1/3 as 0.3333333 and 0.00001 as 1E-05, while m and tm are bare numbers. For
// the movable node x and y hold the place of its moveChild and canMoveRight the node's own place.
// The reflector has neither a note nor hit lists.
constexpr std::string_view kExport =
    R"({"stage1":{"lights":{"0":{"x":"3","y":"0","m":0,"a":"C3","ty":"lightDefines.Normal","tm":0,)"
    R"("rightTimes":["0.5","1.25"],"rightNum":[1,3]},)"
    R"("1":{"x":"-1","y":"0.3333333","canMoveRightX":"1.5","canMoveRightY":"-2.5","m":1,"a":"A2#",)"
    R"("ty":"lightDefines.Normal","tm":0,"rightTimes":[],"rightNum":[]},)"
    R"("2":{"x":"1E-05","y":"-4","m":0,"ty":"lightDefines.Repeater","tm":0}},)"
    R"("answer":{"answerX":"-4.5","answerY":"2","Degree":2,"SceneName":"He said \"hi\"\\",)"
    R"("PlayerName":"作者","hasLumo":1}}})";

// The same board as a draft. The hit lists are left out even though a run has filled them, and
// without an answer point its place is written as 0, 0 with hasLumo at 0.
constexpr std::string_view kDraftWithoutAnswer =
    R"({"stage1":{"lights":{"0":{"x":"3","y":"0","m":0,"a":"C3","ty":"lightDefines.Normal","tm":0},)"
    R"("1":{"x":"-1","y":"0.3333333","canMoveRightX":"1.5","canMoveRightY":"-2.5","m":1,"a":"A2#",)"
    R"("ty":"lightDefines.Normal","tm":0},)"
    R"("2":{"x":"1E-05","y":"-4","m":0,"ty":"lightDefines.Repeater","tm":0}},)"
    R"("answer":{"answerX":"0","answerY":"0","Degree":2,"SceneName":"He said \"hi\"\\",)"
    R"("PlayerName":"作者","hasLumo":0}}})";

// The tests share one order of steps: BuildFixtureBoard sets hitRecord, FinishARun writes through
// it, and only then may SaveInfo export. FinishARun before the build would go through a null
// pointer. hitRecord is borrowed from a node on the board and is good only while that node exists.
class LevelText : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    game.OpenCreator();
  }
  PanelCreator& board() { return game.board(); }
  eng::World& world() { return game.world(); }
  // Takes the creating method as a pointer to member, so one helper serves nodes, reflectors and
  // mufflers. The placed node stays selected, and the callers rely on that when they use the
  // movable toggle.
  eng::GameObject& Place(void (PanelCreator::*create)(), eng::Vec3 at) {
    (board().*create)();
    game.run.StepFrames(1);
    eng::GameObject& node = *board().thisNode.get();
    node.SetPosition(at);
    return node;
  }
  // A C3 node hit twice, a movable A2# node never reached, a reflector near x = 0, a name to
  // escape and an author; the answer point is placed when asked.
  void BuildFixtureBoard(bool answer) {
    eng::GameObject& hit = Place(&PanelCreator::NodeCreate, {3, 0, -1});
    eng::GameObject& movable = Place(&PanelCreator::NodeCreate, {1.5f, -2.5f, -1});
    movable.GetComponent<eng::AudioSource>()->SetClip("A2#");
    // The toggle acts on the selected node, so it must be set before the reflector is placed and
    // takes over the selection. A frame later the moveChild used below is there to be positioned.
    board().object().Find(paths::kCanmoveToggle)->GetComponent<eng::UiToggle>()->SetIsOn(true);
    game.run.StepFrames(1);
    movable.GetComponent<GetNodeUseTime>()->moveChild->SetPosition({-1, 1.0f / 3.0f, -1});
    // An x this small makes the writer use the exponent form, 1E-05.
    Place(&PanelCreator::ReflectorCreate, {0.00001f, -4, -1});
    if (answer) {
      board().WavePointCreat();
      game.run.StepFrames(1);
      board().thiswave->SetPosition({-4.5f, 2, 0});
    }
    board().SetDegree(2);
    board().SetSceneName("He said \"hi\"\\");
    game.manager().SaveNickName("作者");
    game.run.StepFrames(1);
    hitRecord = hit.GetComponent<NewTouch>();
  }
  // What a finished run leaves: a registry of the board's nodes, the hits and the permission.
  void FinishARun() {
    // saveLocal comes first because it also withdraws the permission, as the draft test shows; set
    // before it, editorCanSave would be lost.
    board().saveLocal();
    // The later hit is listed first on purpose, 1.25 with number 3 ahead of 0.5 with number 1, so
    // that the export has something to sort.
    hitRecord->getTriggerTime = {1.25f, 0.5f};
    hitRecord->nodeNum = {3, 1};
    game.registry()->editorCanSave = true;
  }
  std::string Output() { return board().JsonOutput->GetComponent<eng::UiTextArea>()->Text(); }
  bool OutputShown() { return board().JsonOutput->activeSelf(); }
  // Goes through the panel's own steps: open the input, fill it, press the button. The two frames
  // let the outcome, new nodes or a caption, show before the caller looks.
  void Paste(std::string_view text) {
    board().ClickShowReload();
    board().JsonInput->GetComponent<eng::UiTextArea>()->SetText(std::string(text));
    board().ClickReloadBtn();
    game.run.StepFrames(2);
  }
  // An object that has both the component and one of the tags would count twice. That does no
  // harm, since the sum is only compared with an earlier sum of the same kind.
  std::size_t BoardObjects() {
    return world().FindAllOf<GetNodeUseTime>().size() + world().FindAllWithTag(tags::kEditorWave).size() +
           world().FindAllWithTag(tags::kInterfere).size();
  }
  NewTouch* hitRecord = nullptr;
  CreatorGame game;
};

TEST_F(LevelText, TheExportWritesTheBoardByteForByteWithTheRunsHitsSortedInPlace) {
  BuildFixtureBoard(true);
  FinishARun();
  board().SaveInfo();
  EXPECT_TRUE(OutputShown());
  EXPECT_EQ(Output(), kExport);
  // The sorting happens in the node's own record and not in a copy, so an export changes what
  // later readers of getTriggerTime see.
  EXPECT_EQ(hitRecord->getTriggerTime, (std::vector<float>{0.5f, 1.25f}));
  EXPECT_EQ(board().JsonOutput->Find(paths::kTextOut)->GetComponent<eng::UiText>()->text, CreatorText("输出关卡："));
}

TEST_F(LevelText, ADraftWithoutAnAnswerPointByteForByteAndTheExportIsRefusedAfterIt) {
  BuildFixtureBoard(false);
  FinishARun();
  board().saveLocal();
  EXPECT_EQ(Output(), kDraftWithoutAnswer);
  EXPECT_EQ(board().JsonOutput->Find(paths::kTextOut)->GetComponent<eng::UiText>()->text, CreatorText("本地保存："));
  // The draft has just shown the output field. It is hidden by hand so that the last check can
  // tell a refused export from one that wrote to it.
  board().JsonOutput->SetActive(false);
  board().SaveInfo();
  EXPECT_EQ(game.Caption(), CreatorText("请按播放按钮进行测试"));
  EXPECT_FALSE(OutputShown());
}

TEST_F(LevelText, TheExportWantsALevelNameAndAnEndedRunAndADraftOfAnEmptyBoardShowsNothing) {
  // On the empty board there is nothing to write, so the field stays hidden. This must run before
  // the fixture is built.
  board().saveLocal();
  EXPECT_FALSE(OutputShown());
  BuildFixtureBoard(true);
  // Only the name is taken away: the run's permission is set below, so the caption can come from
  // nothing but the missing name.
  board().SetSceneName("");
  FinishARun();
  board().JsonOutput->SetActive(false);
  board().SaveInfo();
  EXPECT_EQ(game.Caption(), CreatorText("请在关卡属性输入关卡名字"));
  EXPECT_FALSE(OutputShown());
}

TEST_F(LevelText, ADragReleaseAndAReloadWithdrawTheExportNotesGridAndDegreeDoNot) {
  BuildFixtureBoard(true);
  FinishARun();
  board().OpenTrainingWheel();
  board().SetDegreeToCrazy();
  board().SetSceneName("renamed");
  EXPECT_TRUE(game.registry()->editorCanSave) << "grid, degree and name keep it";
  // The reflector was placed last and is expected at the end of the list. It has no hits of its
  // own, which shows that moving even such a node withdraws the permission.
  eng::GameObject& reflector = world().FindAllOf<GetNodeUseTime>().back()->object();
  // A whole-number target matters with the grid on: the node rests on a grid point, so the later
  // release at the same place has nothing to snap and leaves it unmoved.
  game.DragTo(reflector, {5, 3, -1});
  EXPECT_FALSE(game.registry()->editorCanSave) << "a moved node would pair with the old hits";
  game.registry()->editorCanSave = true;
  game.DragTo(reflector, reflector.position());
  EXPECT_TRUE(game.registry()->editorCanSave) << "a release where it was moves nothing";
  board().SaveInfo();
  const std::string text = Output();
  Paste(text);
  EXPECT_FALSE(game.registry()->editorCanSave) << "the reloaded nodes are in no run";
  // Three nodes were on the board and the pasted text brings three more. The answer point is not
  // in this count.
  EXPECT_EQ(world().FindAllOf<GetNodeUseTime>().size(), 6u) << "the reload is added to the board";
}

TEST_F(LevelText, AMalformedPasteIsRefusedWholeWithACaptionAndTheBoardUnchanged) {
  BuildFixtureBoard(true);
  FinishARun();
  board().SaveInfo();
  const std::string good = Output();
  // Spoils one spot of a text known to be good, so each case has a single reason to be refused.
  // Only the first match is replaced, and a pattern that is not in the text makes replace throw,
  // so these patterns must follow any change of the export format.
  const auto with = [&good](std::string_view from, std::string_view to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    const char* what;
    std::string text;
    PasteProblem problem;
  };
  // The bad last entry is there to catch building while reading: two good lights stand before it
  // and must not reach the board. The text that is too long has only spaces added, so it is still
  // valid JSON and its length alone can refuse it.
  const Case cases[] = {
      {"not JSON", "{\"stage1\":", PasteProblem::NotALevelText},
      {"no answer", R"({"stage1":{"lights":{}}})", PasteProblem::NotALevelText},
      {"a bare number coordinate", with(R"("x":"3")", R"("x":3)"), PasteProblem::WrongData},
      {"nan", with(R"("x":"3")", R"("x":"nan")"), PasteProblem::WrongData},
      {"infinity", with(R"("y":"-4")", R"("y":"inf")"), PasteProblem::WrongData},
      {"hexadecimal", with(R"("answerX":"-4.5")", R"("answerX":"0x1p3")"), PasteProblem::WrongData},
      {"beyond a float", with(R"("x":"3")", R"("x":"1e999")"), PasteProblem::WrongData},
      {"a count as text", with(R"("tm":0)", R"("tm":"0")"), PasteProblem::WrongData},
      {"a bad last entry", with(R"("ty":"lightDefines.Repeater")", R"("ty":7)"), PasteProblem::WrongData},
      {"too long", good + std::string(kPastedTextLimit, ' '), PasteProblem::TooLong},
  };
  for (const Case& c : cases) {
    const std::size_t before = BoardObjects();
    // Emptied for each case, so that the count of one below belongs to this paste alone.
    game.errors.clear();
    Paste(c.text);
    EXPECT_EQ(BoardObjects(), before) << c.what << ": nothing of it is built";
    EXPECT_EQ(game.Caption(), CreatorText(CaptionOf(c.problem))) << c.what;
    EXPECT_EQ(game.errors.size(), 1u) << c.what << ": one log line";
  }
  EXPECT_TRUE(game.registry()->editorCanSave) << "a refused paste changes nothing";
}

TEST_F(LevelText, ExportPasteExportIsByteIdentical) {
  Place(&PanelCreator::NodeCreate, {3, 0, -1});
  eng::GameObject& movable = Place(&PanelCreator::NodeCreate, {-2, 2.5f, -1});
  movable.GetComponent<eng::AudioSource>()->SetClip("E4");
  board().object().Find(paths::kCanmoveToggle)->GetComponent<eng::UiToggle>()->SetIsOn(true);
  game.run.StepFrames(1);
  movable.GetComponent<GetNodeUseTime>()->moveChild->SetPosition({-5, -1, -1});
  Place(&PanelCreator::MufflerCreate, {0, -6.5f, -1});
  board().WavePointCreat();
  game.run.StepFrames(1);
  board().thiswave->SetPosition({0.5f, -0.25f, 0});
  board().SetSceneName("往返 \"round\" trip");
  board().SetDegree(3);
  // A real test run takes the place of FinishARun here, so the exported hits and times are those
  // the board itself measured.
  ASSERT_TRUE(game.TestRun());
  board().SaveInfo();
  const std::string first = Output();
  // Makes sure that the run did hit a node; two exports with empty lists would match without
  // proving much.
  ASSERT_NE(first.find(R"("rightNum":[1])"), std::string::npos) << first;
  board().RefreshCreator();
  game.run.StepFrames(1);
  // Name and degree are set to other values after the board is cleared, so they can match in the
  // second export only if the pasted text brought them back.
  board().SetSceneName("");
  board().SetDegree(1);
  Paste(first);
  // The hits are not taken over from the pasted text but measured again, so equal bytes also
  // require the second run to reach its nodes at exactly the same times as the first.
  ASSERT_TRUE(game.TestRun());
  board().SaveInfo();
  EXPECT_EQ(Output(), first);
}

}  // namespace
}  // namespace game
