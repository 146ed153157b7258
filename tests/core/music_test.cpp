/*
 * Checks how MusicManager fades two pairs of looping sources, menu and play, each a main loop with
 * a pad. The volumes in the data become targets and the sources start silent; frame by frame the
 * manager then moves them as the game stage, an open creator or the title's animation asks. The
 * tests set a stage and starting volumes, let time pass and compare all four volumes, in the order
 * of Volumes.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/music_manager.h"
#include "platform/anim/animator.h"
#include "platform/world.h"
#include "support/stage_fixture.h"
#include "ui/manager_ui.h"

namespace game {

namespace {

using core_test::GameHarness;

// Targets: menu loop 0.8 with its pad 0.6, play loop 0.5 with its pad 0.4.
const char* const kMusic = R"({"name": "Music", "components": [{"type": "MusicManager"}], "children": [
  {"name": "BG1", "components": [{"type": "AudioSource", "clip": "MenuMusic", "loop": true, "volume": 0.8}],
   "children": [{"name": "Pad1", "components": [{"type": "AudioSource", "clip": "MenuPad", "loop": true, "volume": 0.6}]}]},
  {"name": "BG2", "components": [{"type": "AudioSource", "clip": "PlayMusic", "loop": true, "volume": 0.5}],
   "children": [{"name": "Pad2", "components": [{"type": "AudioSource", "clip": "PlayPad", "loop": true, "volume": 0.4}]}]}]})";

using Volumes = std::array<float, 4>;  // BG1, Pad1, BG2, Pad2

class Music : public ::testing::Test {
 protected:
  // The template and the animation data must be in place before they are used: Instantiate reads
  // the first, the title's animator the second. Instance is taken last, once the manager exists.
  void SetUp() override {
    game.data.Template("Music", kMusic);
    game.data.files["animations/Title.json"] =
        R"({"layers": [{"states": [{"name": "Welcome", "length": 1}, {"name": "WelcomeStandby", "length": 1},
          {"name": "China", "length": 1}]}]})";
    game.StartGame();
    game.world().Instantiate("Music");
    music = MusicManager::Instance();
  }
  Volumes Now() const {
    return {music->BG1S->volume, music->BGPad1S->volume, music->BG2S->volume, music->BGPad2S->volume};
  }
  // The sources are listed in the order of Volumes, so v[i] and Now()[i] speak of the same source.
  void Set(const Volumes& v) {
    const eng::Handle<eng::AudioSource>* sources[] = {&music->BG1S, &music->BGPad1S, &music->BG2S, &music->BGPad2S};
    for (std::size_t i = 0; i < 4; ++i) (*sources[i])->SetVolume(v[i]);
  }
  void ExpectNear(const Volumes& expected, const std::string& what) const {
    const Volumes now = Now();
    // A rise may pass its target by one frame's step.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(now[i], expected[i], 0.01) << what << ", source " << i;
  }

  GameHarness game;
  MusicManager* music = nullptr;
};

TEST_F(Music, StartsSilentWithTheDataVolumesAsTargets) {
  EXPECT_EQ(Now(), (Volumes{0, 0, 0, 0}));
  EXPECT_EQ((Volumes{music->BG1V, music->BGPad1V, music->BG2V, music->BGPad2V}), (Volumes{0.8f, 0.6f, 0.5f, 0.4f}));
}

TEST_F(Music, FadesFollowTheGameStage) {
  struct Case {
    const char* what;
    GameStage stage;
    bool creatorOpen;
    Volumes from;
    double seconds;
    Volumes to;
  };
  const Volumes menu{0.8f, 0.6f, 0, 0}, play{0, 0, 0.5f, 0.4f}, half{0.4f, 0.3f, 0.25f, 0.2f};
  // A rise runs at 0.2 a second, so the play loop needs 2.5 seconds to reach 0.5 and is up at 2.6.
  // A fall runs at 0.8 a second: the menu loop goes from 0.8 to 0 in one. In the last row LEVEL
  // and the creator pull opposite ways, and all four sources drop by 0.8 * 0.25 = 0.2.
  const Case cases[] = {
      {"LISTEN: the menu falls within 1 s", GameStage::LISTEN, false, menu, 1, {0, 0, 0.2f, 0.2f}},
      {"LISTEN: the play music is up", GameStage::LISTEN, false, menu, 2.6, play},
      {"START acts like LISTEN", GameStage::START, false, menu, 1, {0, 0, 0.2f, 0.2f}},
      {"LEVEL reverses it", GameStage::LEVEL, false, play, 1, {0.2f, 0.2f, 0, 0}},
      {"RANDLISTEN holds", GameStage::RANDLISTEN, false, half, 1, half},
      {"END holds", GameStage::END, false, half, 1, half},
      {"MAINMENU holds", GameStage::MAINMENU, false, half, 1, half},
      {"the creator brings the play music", GameStage::CREATORMENU, true, half, 0.5, {0, 0, 0.35f, 0.3f}},
      {"the creator in LEVEL: the fall wins", GameStage::LEVEL, true, half, 0.25, {0.2f, 0.1f, 0.05f, 0}},
  };
  for (const auto& c : cases) {
    game.manager().SetGameStage(c.stage);
    eng::GameObject* board = nullptr;
    if (c.creatorOpen) {
      // An object with this tag is what makes the manager see an open creator.
      board = game.world().CreateObject("Board");
      board->SetTag("PanelCreator");
    }
    Set(c.from);
    game.run.AdvanceSeconds(c.seconds);
    ExpectNear(c.to, c.what);
    // The cases share one game, so the board must be gone, with a frame run after it, before the
    // next case sets its stage.
    if (board) game.world().Destroy(board);
    game.run.StepFrames(1);
  }
}

TEST_F(Music, TheTitlesWelcomeStateStartsTheMenuMusic) {
  struct Case {
    const char* state;
    Volumes after;
  };
  const Case cases[] = {{"WelcomeStandby", {0.4f, 0.4f, 0, 0}}, {"China", {0, 0, 0, 0}}, {"Welcome", {0, 0, 0, 0}}};
  for (const auto& c : cases) {
    game.manager().SetGameStage(GameStage::MENU);
    eng::GameObject* title = game.world().CreateObject("Title");
    title->AddComponent<eng::Animator>()->SetController({"Title"});
    ManagerUI::Instance()->panelMenu = title;
    title->GetComponent<eng::Animator>()->Play(c.state, 0, 0);
    // The first case leaves the menu music up, so each case starts again from silence.
    Set({0, 0, 0, 0});
    game.run.AdvanceSeconds(2);
    ExpectNear(c.after, c.state);
    // By 5 seconds in all, the loop has reached 0.8 (after 4) and the pad 0.6 (after 3), and the
    // start flag must have dropped. In the other two states it was not raised.
    game.run.AdvanceSeconds(3);
    EXPECT_FALSE(music->beginPlayBG) << c.state << ": ends once both reach their targets";
    game.world().Destroy(title);
    music->beginPlayBG = false;
  }
}

}  // namespace

}  // namespace game
