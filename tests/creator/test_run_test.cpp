// The play button: its checks on the board, the run it starts and how the board comes back.
#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/new_touch.h"
#include "core/scene_seting.h"
#include "creator/add_node_audio.h"
#include "creator/board_checks.h"
#include "creator/creator_text.h"
#include "creator/data_names.h"
#include "creator/panel_creator.h"
#include "platform/object.h"
#include "platform/sound/audio_source.h"
#include "platform/world.h"
#include "support/creator_game.h"

namespace game {
namespace {

using creator_test::CreatorGame;

// Opens the creator panel before each test. The helpers fill the board through the panel's own
// create methods, and the tests then press play by calling NodePointCreate on the same panel.
class TestRun : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    game.OpenCreator();
  }
  // Runs one create method, then moves the node that thisNode refers to after a frame. The
  // reference is good only as long as that node exists, so place nodes anew after clearing the
  // board.
  eng::GameObject& Place(void (PanelCreator::*create)(), eng::Vec3 at) {
    (board().*create)();
    game.run.StepFrames(1);
    eng::GameObject& node = *board().thisNode.get();
    node.SetPosition(at);
    return node;
  }
  void PlaceAnswer(eng::Vec3 at) {
    board().WavePointCreat();
    game.run.StepFrames(1);
    board().thiswave->SetPosition(at);
  }
  // The qualification is needed because this member hides the free function of the same name.
  // Before "::" the lookup considers no data members, so "game" here means the namespace and not
  // the fixture's field.
  std::string CaptionOf(BoardCheck check) { return CreatorText(game::CaptionOf(check)); }
  PanelCreator& board() { return game.board(); }
  CreatorGame game;
};

TEST_F(TestRun, APressWithoutAnAnswerPointShowsCaptionAAndKeepsTheLastRunsPermission) {
  Place(&PanelCreator::NodeCreate, {3, 0, -1});
  board().saveLocal();
  // Raised by hand, so that finding it still set after the press shows that this early refusal
  // leaves the permission alone.
  game.registry()->editorCanSave = true;
  eng::GameObject* registry = game.world().FindWithTag(tags::kSceneSetting);
  board().NodePointCreate();
  game.run.StepFrames(1);
  EXPECT_EQ(game.Caption(), CaptionOf(BoardCheck::NoAnswerPoint));
  EXPECT_EQ(game.world().FindWithTag(tags::kSceneSetting), registry) << "the registry stays";
  EXPECT_TRUE(game.registry()->editorCanSave);
  EXPECT_FALSE(board().isPlaying);
}

TEST_F(TestRun, FailingChecksStartNothingWithdrawTheExportAndLeaveTheLastCaption) {
  struct Case {
    const char* what;
    std::vector<std::pair<void (PanelCreator::*)(), eng::Vec3>> nodes;
    BoardCheck caption;
  };
  // Each board breaks a different rule. The last breaks two: the pair at (2, 2) shares a place,
  // and the node at (-4, 1) sits on the answer, whose caption is the one expected to remain. Nodes
  // have z -1 and the answer z 0, so "on the answer" has to be judged by x and y.
  const Case cases[] = {
      {"a reflector and no sound node", {{&PanelCreator::ReflectorCreate, {3, 0, -1}}}, BoardCheck::NoSoundNode},
      {"two unlimited reflectors",
       {{&PanelCreator::NodeCreate, {1, 3, -1}}, {&PanelCreator::ReflectorCreate, {3, 0, -1}},
        {&PanelCreator::ReflectorCreate, {-3, 0, -1}}},
       BoardCheck::EndlessReflection},
      {"two nodes at one place", {{&PanelCreator::NodeCreate, {2, 2, -1}}, {&PanelCreator::NodeCreate, {2, 2, -1}}},
       BoardCheck::SharedPosition},
      {"the last node on the answer, after a pair at one place",
       {{&PanelCreator::NodeCreate, {2, 2, -1}}, {&PanelCreator::NodeCreate, {2, 2, -1}},
        {&PanelCreator::NodeCreate, {-4, 1, -1}}},
       BoardCheck::OnTheAnswerPoint},
  };
  for (const Case& c : cases) {
    // The cases share one game, so the board is emptied first; otherwise nodes of the previous
    // case would fail checks in this one.
    board().RefreshCreator();
    game.run.StepFrames(1);
    for (const auto& [create, at] : c.nodes) Place(create, at);
    PlaceAnswer({-4, 1, 0});
    board().saveLocal();
    // Without this the flag might already be false, and the expectation after the press would
    // prove nothing.
    game.registry()->editorCanSave = true;
    board().NodePointCreate();
    game.run.StepFrames(1);
    EXPECT_EQ(game.Caption(), CaptionOf(c.caption)) << c.what;
    EXPECT_FALSE(board().isPlaying) << c.what;
    EXPECT_FALSE(game.registry()->editorCanSave) << c.what << ": the registry was replaced";
    EXPECT_TRUE(game.world().FindAllWithTag(tags::kNodeWave).empty()) << c.what;
  }
}

// The nodes lie 3 and 6 units from the answer, where the ripple starts, so the near one is hit
// first: it has the smaller time and order number 1, the far one number 2.
TEST_F(TestRun, ARunPlaysEndsByTheLossAndHandsTheBoardBackWithItsHitsAndTheExportAllowed) {
  eng::GameObject& near = Place(&PanelCreator::NodeCreate, {3, 0, -1});
  eng::GameObject& far = Place(&PanelCreator::NodeCreate, {0, -6, -1});
  PlaceAnswer({0, 0, 0});
  board().NodePointCreate();
  ASSERT_TRUE(board().isPlaying);
  ASSERT_EQ(game.world().FindAllWithTag(tags::kNodeWave).size(), 1u);
  board().NodePointCreate();  // a second press re-checks but makes no second ripple
  EXPECT_EQ(game.world().FindAllWithTag(tags::kNodeWave).size(), 1u);
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::START);
  ASSERT_TRUE(game.run.StepUntil([&] { return !board().isPlaying; }, 30)) << "the run ends and the board is back";
  EXPECT_TRUE(game.world().FindAllWithTag(tags::kNodeWave).empty());
  ASSERT_NE(game.registry(), nullptr);
  EXPECT_TRUE(game.registry()->editorCanSave) << "the verdict allows the export";
  // The references taken before the run are used again here, so the test also relies on the board
  // coming back with the same node objects, hits included.
  const auto* nearHits = near.GetComponent<NewTouch>();
  const auto* farHits = far.GetComponent<NewTouch>();
  ASSERT_EQ(nearHits->getTriggerTime.size(), 1u);
  ASSERT_EQ(farHits->getTriggerTime.size(), 1u);
  EXPECT_LT(nearHits->getTriggerTime[0], farHits->getTriggerTime[0]);
  EXPECT_EQ(nearHits->nodeNum, std::vector<int>{1});
  EXPECT_EQ(farHits->nodeNum, std::vector<int>{2});
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
  // Editing works again.
  board().NodeCreate();
  game.run.StepFrames(1);
  // Two nodes from before the run and the one just created.
  EXPECT_EQ(game.world().FindAllOf<NewTouch>().size(), 3u);
}

TEST_F(TestRun, AKeyGivesItsNoteToEveryLayerWithOnePreviewAndNothingToAReflector) {
  Place(&PanelCreator::NodeCreate, {3, 0, -1});
  board().ChangeToNo3();
  game.run.StepFrames(2);
  auto* keyboard = board().object().GetComponentInChildren<AddNodeAudio>(true);
  ASSERT_NE(keyboard, nullptr);
  // The octave step is raised before the key is pressed, since the key's note depends on it: E
  // becomes "E4" here.
  board().yinjieUp();
  keyboard->OctaveKey(4);  // E at octave step 2
  game.run.StepFrames(4);
  eng::GameObject* first = board().thisNode->Find(paths::kNodeNo1);
  ASSERT_NE(first, nullptr);
  // The second and third layers are looked up from the first, not from the node, because their
  // paths are relative to it.
  for (eng::GameObject* layer : {first, first->Find(paths::kSecondLayerFromFirst), first->Find(paths::kThirdLayerFromFirst)}) {
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetComponent<eng::AudioSource>()->CurrentClipName(), "E4") << layer->name();
  }
  int previews = 0;
  // Three layers receive the clip, yet one onset is expected: a preview per layer would count 3.
  for (const auto& onset : game.run.onsets()) previews += onset.clipName == "E4" ? 1 : 0;
  EXPECT_EQ(previews, 1);
  Place(&PanelCreator::ReflectorCreate, {-3, 0, -1});
  keyboard->AbsoluteKey(0);
  game.run.StepFrames(4);
  int reflectorPreviews = 0;
  // Counting by the new clip name keeps the earlier "E4" preview out of this result.
  for (const auto& onset : game.run.onsets()) reflectorPreviews += onset.clipName == "A2" ? 1 : 0;
  EXPECT_EQ(reflectorPreviews, 0);
}

// A lost run restarts the board a second after the loss shows, unless the board was cleared
// meanwhile: it is being built again.
TEST_F(TestRun, ALossIsNotRestartedOnceTheBoardHasBeenCleared) {
  // The kept board is the control: it shows that the restart does happen, so its absence on the
  // cleared board means something.
  for (const bool cleared : {false, true}) {
    SCOPED_TRACE(cleared ? "cleared" : "kept");
    board().RefreshCreator();
    game.run.StepFrames(1);
    Place(&PanelCreator::NodeCreate, {3, 0, -1});
    PlaceAnswer({0, 0, 0});
    board().NodePointCreate();
    ASSERT_TRUE(board().isPlaying);
    ASSERT_TRUE(game.run.StepUntil([&] { return game.manager().GetGameStage() == GameStage::END; }, 30))
        << "the run is lost";
    if (cleared) board().RefreshCreator();
    // Long enough to pass the one-second delay. A restart shows as START, while a dropped one
    // leaves the stage at END.
    game.run.AdvanceSeconds(1.5);
    EXPECT_EQ(game.manager().GetGameStage(), cleared ? GameStage::END : GameStage::START);
  }
}

}  // namespace
}  // namespace game
