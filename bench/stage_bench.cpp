#include <benchmark/benchmark.h>

#include <string>

#include "core/data_names.h"
#include "core/game_stage.h"
#include "core/manager_game.h"
#include "core/node_t.h"
#include "core/node_wave.h"
#include "core/scene_seting.h"
#include "platform/headless/headless_runtime.h"
#include "platform/json/number_text.h"
#include "platform/log.h"
#include "platform/services.h"

namespace {

// A playable single-level text of 40 unlimited sound nodes on a grid around the view's middle.
std::string FortyNodeLevel() {
  std::string lights;
  for (int i = 0; i < 40; ++i) {
    float x = static_cast<float>(i % 8) * 1.6f - 5.6f;
    float y = static_cast<float>(i / 8) * 1.4f - 2.8f;
    if (!lights.empty()) lights += ",";
    lights += "\"" + std::to_string(i) + "\":{\"x\":\"" + eng::FormatTextNumber(x) + "\",\"y\":\"" +
              eng::FormatTextNumber(y) + "\",\"m\":0,\"a\":\"C4\",\"ty\":\"lightDefines.Normal\",\"tm\":0," +
              "\"rightTimes\":[\"" + eng::FormatTextNumber(0.1f * static_cast<float>(i)) + "\"],\"rightNum\":[" +
              std::to_string(i + 1) + "]}";
  }
  return "{\"stage1\":{\"lights\":{" + lights +
         "},\"answer\":{\"answerX\":\"3\",\"answerY\":\"-2\",\"Degree\":1,\"SceneName\":\"bench\",\"PlayerName\":\"\",\"hasLumo\":1}}}";
}

// The shipped game up to a JSON stage built from the forty-node text, stage in play.
struct StageInPlay {
  eng::HeadlessRuntime run;
  std::string level = FortyNodeLevel();

  StageInPlay() {
    eng::SetLogEcho(false);
    eng::InstallServices(eng::MakeHeadlessServices());
    run.world().LoadSceneNow(game::scenes::kLevelMain);
    run.StepFrames(2);
    game::LevelLoader()->LoadSceneJson(level);
    game::ManagerGame::Instance()->LoadScene(std::string(game::scenes::kEditorToScenes));
    run.StepFrames(2);
    game::ManagerGame::Instance()->SetGameStage(game::GameStage::START);
  }
  ~StageInPlay() { eng::SetLogEcho(true); }

  void DestroyNodes() {
    for (eng::GameObject* node : run.world().FindAllWithTag(game::tags::kNodeSound)) run.world().Destroy(node->Root());
    run.StepFrames(1);
  }
};

// Reading a 40-node level text and building its nodes from the templates (budget 1 ms).
void BM_LoadAndBuildFortyNodeLevel(benchmark::State& state) {
  StageInPlay game;
  game::NodeT* loader = game::LevelLoader();
  for (auto _ : state) {
    state.PauseTiming();
    game.DestroyNodes();
    state.ResumeTiming();
    loader->LoadSceneJson(game.level);
    loader->CreatSceneNode();
  }
  state.counters["nodes"] = static_cast<double>(game.run.world().FindAllWithTag(game::tags::kNodeSound).size());
}
BENCHMARK(BM_LoadAndBuildFortyNodeLevel)->Unit(benchmark::kMicrosecond);

// One frame of a stage in play with 40 nodes and 10 growing ripples (budget 1 % of 60 Hz,
// 167 us), offline audio mix included.
void BM_FrameOfStageWithTenRipples(benchmark::State& state) {
  StageInPlay game;
  eng::World& w = game.run.world();
  const std::string ripple = game::ManagerGame::Instance()->perNodeWave.name;
  auto keepTenRipples = [&] {
    while (w.FindAllOf<game::NodeWave>().size() < 10) {
      auto n = static_cast<float>(w.FindAllOf<game::NodeWave>().size());
      w.Instantiate(ripple, eng::Vec3{n - 5, (n - 5) * 0.4f, 0});
    }
  };
  keepTenRipples();
  game.run.StepFrames(1);
  for (auto _ : state) {
    state.PauseTiming();
    keepTenRipples();
    state.ResumeTiming();
    game.run.StepFrames(1);
  }
  state.counters["ripples"] = static_cast<double>(w.FindAllOf<game::NodeWave>().size());
  state.counters["nodes"] = static_cast<double>(w.FindAllWithTag(game::tags::kNodeSound).size());
}
BENCHMARK(BM_FrameOfStageWithTenRipples)->Unit(benchmark::kMicrosecond);

}  // namespace
