/*
 * Checks that an accepted level text becomes nodes and registry values when its scene is entered,
 * and that refused text leaves the held level as it was. Refusals of pasted and of challenge
 * levels are both checked against sceneNodes, the level the loader holds. StartGame comes first in
 * each test, and a text has to be loaded before Enter, since the nodes are built when the scene
 * loads.
 */
#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/extend_can_move.h"
#include "core/new_touch.h"
#include "core/node_t.h"
#include "core/scene_seting.h"
#include "platform/object.h"
#include "platform/sound/audio_source.h"
#include "platform/world.h"
#include "support/stage_fixture.h"

namespace game {

namespace {

using core_test::GameHarness;

// Light 1 is movable: x and y are the ghost's place, canMoveRightX and canMoveRightY the node's
// own. Its note Bb3 has no clip here, while C5 of light 0 has one.
const char* const kPasted =
    R"({"stage1":{"lights":{"0":{"x":"1","y":"2","m":0,"a":"C5","ty":"lightDefines.Normal","tm":0,)"
    R"("rightTimes":["0","0.25"],"rightNum":[1,2]},)"
    R"("1":{"x":"-3","y":"0","canMoveRightX":"4","canMoveRightY":"4","m":1,"a":"Bb3","ty":"lightDefines.Normal",)"
    R"("tm":0,"rightTimes":["0.5"],"rightNum":[3]}},)"
    R"("answer":{"answerX":"0.5","answerY":"-0.5","Degree":2,"SceneName":"x","PlayerName":"","hasLumo":1}}})";

TEST(LevelLoader, APastedLevelIsBuiltWhenItsSceneLoads) {
  GameHarness game;
  game.StartGame();
  ASSERT_TRUE(LevelLoader()->LoadSceneJson(kPasted));
  game.Enter(scenes::kEditorToScenes);
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::LISTEN);
  SceneSeting* registry = SceneSeting::Instance();
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(registry->preferPoint, (eng::Vec3{0.5f, -0.5f, 0}));
  EXPECT_FLOAT_EQ(registry->preferRadius, 1);
  EXPECT_EQ(registry->SceneDegree, 2);
  // allNode keeps the order of the lights in the text, so index 1 is the movable node.
  ASSERT_EQ(registry->allNode.size(), 2u);
  eng::GameObject* first = registry->allNode[0].get();
  eng::GameObject* movable = registry->allNode[1].get();
  EXPECT_EQ(first->position(), (eng::Vec3{1, 2, -1}));
  EXPECT_EQ(first->GetComponent<NewTouch>()->rightTimes, (std::vector<float>{0, 0.25f}));
  EXPECT_EQ(first->GetComponent<eng::AudioSource>()->CurrentClipName(), "C5");
  EXPECT_EQ(movable->position(), (eng::Vec3{-3, 0, -1})) << "play starts at the ghost's place";
  EXPECT_NE(movable->GetComponent<ExtendCanMove>(), nullptr);
  EXPECT_EQ(movable->GetComponent<eng::AudioSource>()->CurrentClipName(), "") << "an unlisted note stays silent";
  game.run.StepFrames(1);
  // Two hits of the first node plus one of the second make 3; the count is read after a frame has
  // run.
  EXPECT_FLOAT_EQ(registry->nodePlayCount, 3);
}

TEST(LevelLoader, RefusedTextsChangeNothingAndSayWhyOnce) {
  GameHarness game;
  game.StartGame();
  NodeT* loader = LevelLoader();
  ASSERT_TRUE(loader->LoadSceneJson(kPasted));
  // A copy, not a reference, so that each refusal is compared with the level as it was before.
  const eng::Json held = loader->sceneNodes;
  // TakeErrors empties the list, so the counts below cover only the refusals.
  game.TakeErrors();
  std::string draft = kPasted;
  draft.replace(draft.find(R"("rightTimes":["0","0.25"],"rightNum":[1,2])"), 43, R"("tm2":0)");
  const std::string refused[] = {"{", R"({"stage1":{"lights":{}}})", draft, R"({"stage1":{"lights":{"0":{"x":3}},"answer":{}}})"};
  for (const std::string& text : refused) {
    EXPECT_FALSE(loader->LoadSceneJson(text)) << text;
    EXPECT_EQ(game.TakeErrors().size(), 1u) << text;
    EXPECT_EQ(loader->sceneNodes, held) << text;
  }
  EXPECT_FALSE(loader->LoadOfficialSceneJson("h003")) << "an entry without its keys";
  EXPECT_FALSE(loader->LoadOfficialSceneJson("h004")) << "no such challenge level";
  EXPECT_EQ(game.TakeErrors().size(), 2u);
  EXPECT_EQ(loader->sceneNodes, held);
}

TEST(LevelLoader, ChallengeKeysComeFromTheResource) {
  GameHarness game;
  game.StartGame();
  EXPECT_EQ(LevelLoader()->GetOffSceneString(), (std::vector<std::string>{"h001", "h002", "h003"}));
}

}  // namespace

}  // namespace game
