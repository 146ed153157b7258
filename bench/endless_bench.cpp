#include <benchmark/benchmark.h>

#include <string>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/scene_seting.h"
#include "endless/draws.h"
#include "endless/endless_events.h"
#include "endless/endless_generator.h"
#include "platform/headless/headless_runtime.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/world.h"
#include "ui/panel_game.h"

namespace {

// The engine's uniform draws, except that a stage's first three (the special rolls) never hit,
// so every stage has the asked 11 nodes.
class NoSpecialStages : public game::DrawSource {
 public:
  int Draw(int a, int b) override { return drawn_++ < 3 ? b - 1 : eng::RandomInt(a, b); }
  void NextStage() { drawn_ = 0; }

 private:
  int drawn_ = 0;
};

// Generating a new endless stage of 11 nodes from the pools and building it: the draws, the
// nodes from their template with their notes, then the registry and the appear step (goal 1 ms).
void BM_GenerateAndBuildElevenNodeStage(benchmark::State& state) {
  eng::SetLogEcho(false);
  eng::InstallServices(eng::MakeHeadlessServices());
  eng::HeadlessRuntime run;
  NoSpecialStages draws;
  game::ScopedDrawSource useDraws(draws);
  run.world().LoadSceneNow(game::scenes::kLevelMain);
  run.StepFrames(2);
  game::ManagerGame::Instance()->nodeCount = 11;
  game::EnterNewEndlessStage();
  run.StepFrames(2);
  const std::string poolScene(game::scenes::kRand);
  std::size_t nodes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh "Rand": full pools, no nodes, no registry.
    run.world().LoadSceneNow(poolScene);
    game::EndlessGenerator* generator = game::EndlessGenerator::Active();
    if (game::PanelGame* hud = game::PanelGame::Instance()) hud->randRetry = false;
    draws.NextStage();
    state.ResumeTiming();
    generator->StartStage();
    generator->AllReadyToShow();
    state.PauseTiming();
    nodes = generator->randAllNode.size();
    generator->CancelInvoke();
    state.ResumeTiming();
  }
  state.counters["nodes"] = static_cast<double>(nodes);
  eng::SetLogEcho(true);
}
BENCHMARK(BM_GenerateAndBuildElevenNodeStage)->Unit(benchmark::kMicrosecond);

}  // namespace
