/*
 * Checks which ripples may use up a node's stacked layers and what opening a layer changes. The
 * table test feeds plain facts to AdmitHit, while the fixture tests touch a live three-layer sound
 * node and read its triggers, use counts and root animation. Opening a layer disarms it and arms
 * the one below, so the layers have to be touched from the top down. The stage is put in START
 * before any touch. The last test covers a label that shows a layer's count.
 */
#include <gtest/gtest.h>

#include "core/layer_admission.h"
#include "core/node_parts.h"
#include "core/use_time.h"
#include "core/use_time_text.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/sound/audio_source.h"
#include "platform/ui/ui_rect.h"
#include "support/kind_stage.h"

namespace game {

namespace {

using core_test::Kind;
using core_test::KindStage;

// Sets the two tags and leaves every other fact at its default, so a test can add one relation to
// a copy and see its effect alone.
RippleFacts Facts(bool play, bool demo) {
  RippleFacts f;
  f.playRipple = play;
  f.demoRipple = demo;
  return f;
}

// The relations are set on copies of the player ripple, which is admitted by each layer and kind
// it is tried on here. A refusal in those rows therefore comes from the one added relation and not
// from the tag.
TEST(UseLayers, AdmissionFollowsTheLayerAndTheKindOnIt) {
  RippleFacts player = Facts(true, false), demo = Facts(false, true), decor = Facts(false, false);
  RippleFacts opener = player, own = player, parents = player, grandparents = player, reachedParent = player,
              reachedGrandparent = player;
  opener.openedLayerAbove = true;
  own.emittedHere = true;
  parents.emittedByParent = true;
  grandparents.emittedByGrandparent = true;
  reachedParent.reachedParent = true;
  reachedGrandparent.reachedGrandparent = true;
  RippleFacts untaggedForWeaver = decor;

  // showsOpening counts only when the hit is admitted. In a refused row its value is a placeholder
  // that is never compared.
  struct Row {
    const char* what;
    int layer;
    LayerKind kind;
    RippleFacts ripple;
    bool admitted, showsOpening;
  };
  // The same ripple can fare differently by depth: one the node emitted itself passes a
  // first-layer reflector, is refused by a second-layer reflector and passes a third-layer weaver.
  // Likewise the untagged ripple fails at a first-layer weaver and passes at a third-layer one.
  const Row rows[] = {
      {"1st, player ripple", 1, LayerKind::SoundOrMuffler, player, true, true},
      {"1st, demonstration ripple: opens quietly", 1, LayerKind::Reflector, demo, true, false},
      {"1st, no ripple", 1, LayerKind::Weaver, decor, false, false},
      {"1st ignores no emitter", 1, LayerKind::Reflector, own, true, true},
      {"2nd reflector, player", 2, LayerKind::Reflector, player, true, true},
      {"2nd reflector, demonstration", 2, LayerKind::Reflector, demo, true, false},
      {"2nd reflector, the opener", 2, LayerKind::Reflector, opener, false, false},
      {"2nd reflector, its own", 2, LayerKind::Reflector, own, false, false},
      {"2nd reflector, the parent's", 2, LayerKind::Reflector, parents, false, false},
      {"2nd weaver, player", 2, LayerKind::Weaver, player, true, true},
      {"2nd weaver, demonstration", 2, LayerKind::Weaver, demo, false, true},
      {"2nd weaver, the parent's", 2, LayerKind::Weaver, parents, false, true},
      {"2nd weaver, reached the parent", 2, LayerKind::Weaver, reachedParent, false, true},
      {"2nd sound, player", 2, LayerKind::SoundOrMuffler, player, true, true},
      {"2nd sound, the opener", 2, LayerKind::SoundOrMuffler, opener, false, false},
      {"2nd sound, demonstration", 2, LayerKind::SoundOrMuffler, demo, false, true},
      {"3rd reflector, the grandparent's", 3, LayerKind::Reflector, grandparents, false, false},
      {"3rd reflector, demonstration", 3, LayerKind::Reflector, demo, true, false},
      {"3rd weaver, its own counts", 3, LayerKind::Weaver, own, true, true},
      {"3rd weaver, tests no tag", 3, LayerKind::Weaver, untaggedForWeaver, true, true},
      {"3rd weaver, reached the grandparent", 3, LayerKind::Weaver, reachedGrandparent, false, true},
      {"3rd weaver, the opener", 3, LayerKind::Weaver, opener, false, false},
      {"3rd muffler, player", 3, LayerKind::SoundOrMuffler, player, true, true},
      {"3rd muffler, the opener", 3, LayerKind::SoundOrMuffler, opener, false, false},
  };
  for (const Row& row : rows) {
    const Admission a = AdmitHit(row.layer, row.kind, row.ripple);
    EXPECT_EQ(a.admitted, row.admitted) << row.what;
    if (a.admitted) {
      EXPECT_EQ(a.showsOpening, row.showsOpening) << row.what;
    }
  }
}

// One sound node with three layers, one for each of its three expected hits. The stage is already
// in START when a test body begins.
class LayeredSoundNode : public ::testing::Test {
 protected:
  LayeredSoundNode() : s({core_test::Note("N", {2, 0, 0}, {0, 0.5f, 1}, {1, 2, 3}, 3, "G4")}) {
    s.SetStage(GameStage::START);
  }
  // Takes 1 to 3, counted from the outermost layer; the number indexes the array unchecked. Each
  // layer is a child of the one before, hence the growing paths.
  eng::GameObject* Layer(int n) const {
    static const char* const kPaths[] = {"N/NodeNo1", "N/NodeNo1/NodeNo2", "N/NodeNo1/NodeNo2/NodeNo3"};
    return s.At(kPaths[n - 1]);
  }
  // A layer can be hit only while its trigger is enabled, so this tells which layer is next in
  // line.
  bool Armed(int n) const { return TriggerOf(*Layer(n))->enabled; }
  // The state names count down while the layer numbers count up: opening layer 1 of 3 gives
  // No3Open, layer 2 gives No2Open and layer 3 gives No1Open.
  std::string RootState() const { return s.At("N")->GetComponent<eng::Animator>()->CurrentStateName(0); }

  KindStage s;
};

TEST_F(LayeredSoundNode, EveryLayerSoundsTheFirstLayersNote) {
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(Layer(n)->GetComponent<eng::AudioSource>()->clip.name, "G4") << n;
}

// Three ripples are needed for three layers. Each one that opens a layer is then tried on the
// layer below and refused, before a fresh ripple opens it.
TEST_F(LayeredSoundNode, EachLayerOpensForADifferentRipple) {
  eng::GameObject* first = s.Ripple();
  KindStage::Touch(*Layer(1), *first);
  EXPECT_EQ(RootState(), "No3Open");
  EXPECT_FALSE(Armed(1));
  EXPECT_TRUE(Armed(2));
  EXPECT_FALSE(Armed(3));
  KindStage::Touch(*Layer(2), *first);
  EXPECT_TRUE(Armed(2)) << "the ripple that opened the first layer never opens the second";
  // The refused touch must cost nothing: the trigger stays armed and the layer keeps its single
  // use.
  EXPECT_EQ(Layer(2)->GetComponent<UseLayer>()->useTime, 1);

  eng::GameObject* second = s.Ripple();
  KindStage::Touch(*Layer(2), *second);
  EXPECT_EQ(RootState(), "No2Open");
  EXPECT_TRUE(Armed(3));
  KindStage::Touch(*Layer(3), *second);
  EXPECT_TRUE(Armed(3));
  KindStage::Touch(*Layer(3), *s.Ripple());
  EXPECT_EQ(RootState(), "No1Open");
  EXPECT_FALSE(Armed(3));
}

// Two of the three layers are opened before the restart, so both a used and an untouched layer
// have to end up in the starting state.
TEST_F(LayeredSoundNode, TheRestartClosesEveryLayerWithinItsWindow) {
  eng::GameObject* first = s.Ripple();
  eng::GameObject* second = s.Ripple();
  KindStage::Touch(*Layer(1), *first);
  KindStage::Touch(*Layer(2), *second);
  s.game.manager().ReloadLevel();
  // 0.1 s lies inside the reset window, so these checks show that the layers close early in it and
  // not at its end.
  s.game.run.AdvanceSeconds(0.1);
  EXPECT_TRUE(Armed(1));
  EXPECT_FALSE(Armed(2));
  EXPECT_FALSE(Armed(3));
  EXPECT_EQ(RootState(), "Standby");
  // Layers 1 and 2 had spent their use and must get it back; layer 3 must still have the one it
  // never lost.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(Layer(n)->GetComponent<UseLayer>()->useTime, 1) << n;
  // Together with the 0.1 s above this makes 0.4 s, past the end of the window.
  s.game.run.AdvanceSeconds(0.3);
  EXPECT_FALSE(s.game.manager().resetUseT) << "the window closes after 0.3 s";
  KindStage::Touch(*Layer(1), *s.Ripple());
  EXPECT_EQ(RootState(), "No3Open") << "open to ripples again";
}

TEST(UseLayerLabel, KeepsTheCountItReadAtTheStart) {
  // Count is declared beside Canvas, not inside it. The lookup of Canvas/Count below therefore
  // succeeds only if the label has moved itself.
  const std::string label = R"({"name": "Canvas", "components": [{"type": "Canvas"}]},
    {"name": "Count", "components": [{"type": "UiRect"}, {"type": "UiText"},
     {"type": "UseTimeText", "Node": "N/NodeNo1", "utText": "Count"}]})";
  // The node has both x and y above zero, which is what the two position checks at the end rely
  // on.
  KindStage s({core_test::Note("N", {3, 1, 0}, {0}, {1}, 1)}, label);
  auto* text = s.On<eng::UiText>("Canvas/Count");
  ASSERT_NE(text, nullptr) << "moved under the canvas";
  EXPECT_EQ(text->text, "1");
  s.SetStage(GameStage::START);
  KindStage::Touch(*s.At("N/NodeNo1"), *s.Ripple());
  s.game.run.StepFrames(1);
  // The real count has dropped to 0 here, so the unchanged "1" below shows that the label does not
  // read it again.
  EXPECT_EQ(s.At("N/NodeNo1")->GetComponent<UseLayer>()->useTime, 0);
  EXPECT_EQ(text->text, "1");
  // It follows the node: right of and above the centre of the screen.
  const eng::Vec2 at = s.On<eng::UiRect>("Canvas/Count")->anchoredPosition;
  EXPECT_GT(at.x, 0);
  EXPECT_GT(at.y, 0);
}

}  // namespace

}  // namespace game
