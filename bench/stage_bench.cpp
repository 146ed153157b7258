#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstddef>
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

// A playable single-level text of `count` unlimited sound nodes on a grid around the view's
// middle, 1.6 apart across and 1.4 up and down (forty make 8 by 5).
std::string GridLevel(int count) {
  const int columns = static_cast<int>(std::ceil(std::sqrt(count * 8.0 / 5.0)));
  const int rows = (count + columns - 1) / columns;
  std::string lights;
  for (int i = 0; i < count; ++i) {
    float x = (static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2) * 1.6f;
    float y = (static_cast<float>(i / columns) - static_cast<float>(rows - 1) / 2) * 1.4f;
    if (!lights.empty()) lights += ",";
    lights += "\"" + std::to_string(i) + "\":{\"x\":\"" + eng::FormatTextNumber(x) + "\",\"y\":\"" +
              eng::FormatTextNumber(y) + "\",\"m\":0,\"a\":\"C4\",\"ty\":\"lightDefines.Normal\",\"tm\":0," +
              "\"rightTimes\":[\"" + eng::FormatTextNumber(0.1f * static_cast<float>(i)) + "\"],\"rightNum\":[" +
              std::to_string(i + 1) + "]}";
  }
  return "{\"stage1\":{\"lights\":{" + lights +
         "},\"answer\":{\"answerX\":\"3\",\"answerY\":\"-2\",\"Degree\":1,\"SceneName\":\"bench\",\"PlayerName\":\"\",\"hasLumo\":1}}}";
}

// The shipped game up to a JSON stage built from a grid of nodes, stage in play.
struct StageInPlay {
  eng::HeadlessRuntime run;
  std::string level;

  explicit StageInPlay(int nodes) : level(GridLevel(nodes)) {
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
  StageInPlay game(40);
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

// Where the k-th ripple starts: ten along a slanted line, each further ten shifted up or down.
eng::Vec3 RippleStart(int k) {
  const int row = k / 10;
  const float shift = static_cast<float>((row + 1) / 2) * (row % 2 ? 1.0f : -1.0f);
  const auto n = static_cast<float>(k % 10);
  return {n - 5, (n - 5) * 0.4f + shift, 0};
}

// The logic frame of a stage in play (input, triggers, components, scheduler, tweens, animators,
// sound commands, drawing list), with node count and ripple count as the arguments: the ripples
// grow until they leave the view and are replaced, so every size from a dot to past the view's
// edge is in play. Budget: 40 nodes and 10 ripples in half of 1 % of a 60 Hz frame (85 us); 160
// nodes and 80 ripples in 0.5 ms; growth linear in each.
// The headless runtime also renders each frame's mix offline; in the window that is the audio
// thread's work, not the logic frame's, so it is timed apart, out of the frame's time, and shown
// as `mix_us`: the mix of the same frame (800 samples at 60 Hz), per frame.
void BM_FrameOfStage(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  const auto ripples = static_cast<std::size_t>(state.range(1));
  StageInPlay game(nodes);
  eng::World& w = game.run.world();
  const std::string ripple = game::ManagerGame::Instance()->perNodeWave.name;
  int made = 0;
  auto keepRipples = [&] {
    while (w.FindAllOf<game::NodeWave>().size() < ripples) w.Instantiate(ripple, RippleStart(made++ % static_cast<int>(ripples)));
  };
  keepRipples();
  game.run.StepFrames(1);
  game.run.RunWorldFrame();
  std::chrono::steady_clock::duration mixing{};
  for (auto _ : state) {
    state.PauseTiming();
    // The previous frame's mix, so each timed frame meets the mixer as it would in play.
    const auto mixStart = std::chrono::steady_clock::now();
    game.run.RenderAudio();
    mixing += std::chrono::steady_clock::now() - mixStart;
    keepRipples();
    state.ResumeTiming();
    game.run.RunWorldFrame();
  }
  state.counters["mix_us"] = benchmark::Counter(std::chrono::duration<double, std::micro>(mixing).count(),
                                                benchmark::Counter::kAvgIterations);
  state.counters["ripples"] = static_cast<double>(w.FindAllOf<game::NodeWave>().size());
  state.counters["nodes"] = static_cast<double>(w.FindAllWithTag(game::tags::kNodeSound).size());
}
BENCHMARK(BM_FrameOfStage)
    ->ArgNames({"nodes", "ripples"})
    ->ArgsProduct({{10, 20, 40, 80, 160}, {1, 10}})
    ->Args({10, 20})
    ->Args({10, 40})
    ->Args({10, 80})
    ->Args({40, 20})
    ->Args({40, 40})
    ->Args({40, 80})
    ->Args({160, 20})
    ->Args({160, 40})
    ->Args({160, 80})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
