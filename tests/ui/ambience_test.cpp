/*
 * Boots a test game for nearly every case, moves its clock by frames or seconds, then reads
 * positions, scales, colours and particle forces back from the world. The scenery cases find the
 * emitter object through one helper and compare it with tables derived from the camera view. The
 * ripple cases first put the game in its list stage and open the list panel, because ripples wait
 * for that. Components are often driven by method name, and no game is shared between cases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/manager_game.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/shape_renderer.h"
#include "platform/url_opener.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "ui/button_wave.h"
#include "ui/edge_wave_button.h"
#include "ui/jq_text_link.h"
#include "ui/manager_ui.h"
#include "ui/panel_level.h"
#include "ui/set_skeleton_false.h"

namespace game {
namespace {

// A missing object is only reported here and null still comes back, so callers assert on the
// result before they use it.
eng::GameObject* Drift(ui_test::ScreensGame& game) {
  eng::GameObject* drift = game.world().FindByName("Drift");
  EXPECT_NE(drift, nullptr) << "the scene's dressing carries its drift";
  return drift;
}

// No particle system, or a force that is switched off, reads as 0. Neither wind table contains 0,
// so both situations fail the comparison instead of passing unnoticed.
float WindNow(eng::GameObject& drift) {
  const eng::ParticleSystem* ps = drift.GetComponent<eng::ParticleSystem>();
  return ps && ps->forceOverLifetime ? ps->forceX.Evaluate(0.5f) : 0.0f;
}

// The view of the shipped camera: orthographic size 8 over a 16:9 field.
struct ChapterCase {
  const char* scene;
  std::vector<const char*> components;
  float x;  // where the emitter has placed itself, given the view
};

TEST(ChapterEmitters, EachChapterDressingCarriesItsEmittersAndPlacesThemAgainstTheView) {
  // Half the view's width: 8 * 16 / 9 is about 14.22. The water row then expects x at about
  // -16.22, two units beyond the left edge.
  const float corner = 8 * 16.0f / 9;
  const std::vector<ChapterCase> cases = {
      {"LevelMain", {"ParticleManage", "Particle"}, -3},
      {"Level01Water", {"WaterParticles", "Particle"}, -(corner + 2)},
      {"Level03Forest", {"ForestParticle"}, 0},
      {"Level05Star", {"AllStarParticles", "StarParticle"}, 0},
      {"Level07Snow", {"AllSnowParticles", "Particle"}, 6},
  };
  for (const ChapterCase& c : cases) {
    SCOPED_TRACE(c.scene);
    ui_test::ScreensGame game;
    game.Start();
    // LevelMain is examined as Start leaves it, while the other scenes have to be entered.
    if (std::string(c.scene) != "LevelMain") game.Enter(c.scene);
    game.run.StepFrames(2);
    eng::GameObject* drift = Drift(game);
    ASSERT_NE(drift, nullptr);
    for (const char* type : c.components) EXPECT_NE(drift->GetComponent(type), nullptr) << type;
    // The view is checked before the position because the expected x of the water emitter is
    // derived from it.
    EXPECT_NEAR(eng::Camera::Main()->ViewTopRight().x, corner, 1e-3);
    EXPECT_NEAR(drift->position().x, c.x, 1e-3);
    if (std::string(c.scene) == "Level07Snow") {
      // The half-height of 8 plus 6 puts the snow emitter at y = 14, above the top of the view.
      EXPECT_NEAR(drift->position().y, 8 + 6, 1e-3);
    }
  }
}

struct WindCase {
  double at;  // seconds after the first frame
  float force;
};

TEST(ChapterEmitters, TheDriftAndTheForestWindFollowTheirCyclesOnTheGameClock) {
  // Samples keep half a second away from the moments around 4 s and 8 s where the drift changes
  // sign, so the length of a single frame cannot decide a result.
  const std::vector<WindCase> drift = {{0, 0.33f}, {3.5, 0.33f}, {4.5, -0.3f}, {7.5, -0.3f}, {8.5, 0.33f}, {12.5, -0.3f}};
  // The force changes sign between 0.5 and 3.5, between 6.5 and 9.5, and between 12.5 and 15.5,
  // and has the same sign at both ends of the other gaps.
  const std::vector<WindCase> forest = {{0.5, 1}, {3.5, -1}, {6.5, -1}, {9.5, 1}, {12.5, 1}, {15.5, -1}};
  for (const auto& [scene, table] : {std::pair{"Level01Water", drift}, std::pair{"Level03Forest", forest}}) {
    SCOPED_TRACE(scene);
    ui_test::ScreensGame game;
    game.Start();
    game.Enter(scene);
    game.run.StepFrames(1);  // the dressing's first frame
    eng::GameObject* emitter = Drift(game);
    ASSERT_NE(emitter, nullptr);
    double now = 0;
    for (const WindCase& w : table) {
      // Table times are absolute but the clock takes a step, so rows must be in rising order:
      // going from 3.5 to 4.5 advances by 1 s.
      game.run.AdvanceSeconds(w.at - now);
      now = w.at;
      EXPECT_FLOAT_EQ(WindNow(*emitter), w.force) << "at " << w.at << " s";
    }
  }
}

TEST(ChapterEmitters, TheForestEmitterSlidesToEitherSideOverThreeSeconds) {
  ui_test::ScreensGame game;
  game.Start();
  game.Enter("Level03Forest");
  eng::GameObject* drift = Drift(game);
  ASSERT_NE(drift, nullptr);
  // The method is called by name, so the assertion also catches a rename. It moves the emitter
  // towards positive x, and moveright takes it towards negative x.
  ASSERT_TRUE(drift->GetComponent("ForestParticle")->CallMethod("moveleft"));
  game.run.AdvanceSeconds(1.5);
  EXPECT_NEAR(drift->position().x, 1.5, 0.1) << "linear easing";
  // Together with the first 1.5 s this makes 3.1 s, just past the three-second slide, so the end
  // position can be compared exactly.
  game.run.AdvanceSeconds(1.6);
  EXPECT_FLOAT_EQ(drift->position().x, 3);
  ASSERT_TRUE(drift->GetComponent("ForestParticle")->CallMethod("moveright"));
  game.run.AdvanceSeconds(3.1);
  EXPECT_FLOAT_EQ(drift->position().x, -3);
}

struct EdgeCase {
  ScreenEdge edge;
  bool landscapeLeft;
  float x;
};

TEST(EdgeButtons, TheyStandBeyondTheEdgesOrInsideThemOnANotchedScreenHeldLandscapeLeft) {
  // With the view's edge at 10, a button stands 0.8 outside it, or 1.2 inside it when the flag is
  // set. Left and right mirror each other.
  const std::vector<EdgeCase> cases = {
      {ScreenEdge::Left, true, -8.8f},
      {ScreenEdge::Right, true, 8.8f},
      {ScreenEdge::Left, false, -10.8f},
      {ScreenEdge::Right, false, 10.8f},
  };
  for (const EdgeCase& c : cases) EXPECT_FLOAT_EQ(EdgeButtonX(c.edge, 10, c.landscapeLeft), c.x);
}

TEST(EdgeButtons, EachSpawnsOneRippleTheFirstTimeTheListsAreUpAndTheRippleGrowsOnlyThere) {
  ui_test::ScreensGame game;
  game.Start();
  game.Enter("Level01Water");
  game.run.StepFrames(2);
  eng::GameObject* back = game.world().FindByName("WaveBack");
  eng::GameObject* forward = game.world().FindByName("WaveForw");
  ASSERT_NE(back, nullptr);
  ASSERT_NE(forward, nullptr);
  const float corner = eng::Camera::Main()->ViewTopRight().x;
  EXPECT_FLOAT_EQ(back->position().x, -(corner + 0.8f));
  EXPECT_FLOAT_EQ(forward->position().x, corner + 0.8f);
  EXPECT_FLOAT_EQ(back->position().z, 49);
  EXPECT_TRUE(back->children().empty()) << "no ripple before the lists are up";

  // Both calls are needed to have the lists up: the game's stage and the panel itself.
  game.manager().SetGameStage(GameStage::LEVEL);
  game.ui().showPanelLevel(true);
  game.run.AdvanceSeconds(1);
  ASSERT_EQ(back->children().size(), 1u);
  ASSERT_EQ(forward->children().size(), 1u);
  eng::GameObject* ripple = back->children().front();
  EXPECT_GT(ripple->localScale().x, 1.0f) << "it grows while the list is up";

  // The scale is read right after the flag is set and with no frame in between, so any growth in
  // the next half second would show.
  PanelLevel::Instance()->hasPanelStop = true;
  const float held = ripple->localScale().x;
  game.run.AdvanceSeconds(0.5);
  EXPECT_FLOAT_EQ(ripple->localScale().x, held) << "a pause panel over the list holds it";
  PanelLevel::Instance()->hasPanelStop = false;
  // Ten seconds with the list up again leave ample time for a second ripple, which must not
  // appear.
  game.run.AdvanceSeconds(10);
  EXPECT_EQ(back->children().size(), 1u) << "once in its life";
}

TEST(ButtonWaves, ARippleFadesOutEveryCycleAndStaysUnseenWhileTheWorksPanelIsOpen) {
  ui_test::ScreensGame game;
  game.Start();
  game.manager().SetGameStage(GameStage::LEVEL);
  game.ui().showPanelLevel(true);
  game.run.StepFrames(2);
  eng::GameObject* panel = game.ui().GetPanelLevel();
  ASSERT_NE(panel, nullptr);
  eng::GameObject* wave = panel->Find("Panel/ButtonBack/Wave");
  ASSERT_NE(wave, nullptr);
  // The component is looked up by type name and then cast to its colour interface. The cast gives
  // null if the image does not implement it.
  auto* look = dynamic_cast<eng::ColorTarget*>(wave->GetComponent("UiImage"));
  ASSERT_NE(look, nullptr);
  // By 2.2 s one fade has ended and the next cycle has just begun: full alpha, but a scale still
  // near zero. One second later the new fade is visible.
  game.run.AdvanceSeconds(2.2);
  EXPECT_FLOAT_EQ(look->GetColor().a, 1) << "back at once after its fade";
  EXPECT_LT(wave->localScale().x, 0.2f) << "and starting from nothing";
  game.run.AdvanceSeconds(1);
  EXPECT_LT(look->GetColor().a, 1);
  game.manager().hasWork = true;
  // Four seconds outlast the 2.2 s that held a fade and a restart above, so a wave that kept
  // cycling would have been lit again.
  game.run.AdvanceSeconds(4);
  EXPECT_FLOAT_EQ(look->GetColor().a, 0) << "the works panel is open";
}

struct LinkCase {
  std::string url;
  bool opened;
};

TEST(TextLinks, AClickOpensOnlyAPlainWebLinkThroughTheCheckedOpener) {
  const std::vector<LinkCase> cases = {
      {"https://example.org/credits", true},
      {"http://example.org/store", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"", false},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.url);
    ui_test::ScreensGame game;
    game.Start();
    eng::GameObject* text = game.world().CreateObject("Link");
    auto* link = text->AddComponent<JqTextLink>();
    link->url = c.url;
    // The click is handled for refused links too. Only the list of opened addresses tells the two
    // outcomes apart.
    ASSERT_TRUE(link->CallMethod("OnClick"));
    // Refused rows expect an empty list straight after rows that opened one, so the record must
    // not carry over from one game to the next.
    const std::vector<std::string> opened = eng::RecordedUrls();
    EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
  }
}

TEST(SkeletonSwitch, TheAnimationEventSwitchesTheFigureOff) {
  ui_test::ScreensGame game;
  game.Start();
  eng::GameObject* figure = game.world().CreateObject("Figure");
  auto* skeleton = figure->AddComponent<eng::SkeletonAnimation>();
  auto* clear = figure->AddComponent<SetSkeletonFalse>();
  // A new skeleton has to be playing at first, or the final check would hold without the switch
  // doing anything.
  ASSERT_TRUE(skeleton->playing);
  ASSERT_TRUE(clear->CallMethod("ClearSkeleton"));
  EXPECT_FALSE(skeleton->playing);
}

TEST(AmbienceLook, AStageAndAStageListWithTheirAmbienceInTwoLanguages) {
  for (int language : {3, 4}) {
    SCOPED_TRACE(language);
    ui_test::ScreensGame game({eng::PlatformId::Android, language});
    game.Start();
    game.Enter("Level03Forest");
    // Six seconds let the emitter fill the scene, so that the particle count is above zero and the
    // picture shows them.
    game.run.AdvanceSeconds(6);
    eng::GameObject* drift = Drift(game);
    ASSERT_NE(drift, nullptr);
    EXPECT_GT(drift->GetComponent<eng::ParticleSystem>()->particleCount(), 0);
    // Only the existence of the picture is checked, not its contents, so a change in looks has to
    // be judged by eye.
    EXPECT_TRUE(std::filesystem::exists(game.Screenshot("ambience_stage_" + std::to_string(language))));
    game.manager().SetGameStage(GameStage::LEVEL);
    game.ui().showPanelLevel(true);
    game.run.AdvanceSeconds(2.2);
    EXPECT_EQ(game.world().FindByName("WaveBack")->children().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(game.Screenshot("ambience_list_" + std::to_string(language))));
  }
}

}  // namespace
}  // namespace game
