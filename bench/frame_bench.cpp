#include <benchmark/benchmark.h>

#include "platform/anim/tweens.h"
#include "platform/headless/headless_runtime.h"
#include "platform/physics/sphere_collider.h"
#include "core/data_names.h"
#include "core/game_stage.h"
#include "core/manager_game.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/services.h"
#include "platform/render/shape_renderer.h"

namespace {

using namespace eng;

class Grower : public Component {
 public:
  void Step() override {
    auto* c = object().GetComponent<SphereCollider>();
    c->radius += 0.5f * static_cast<float>(world().time().deltaTime);
    if (c->radius > 6) c->radius = 0.1f;
  }
};

class Ticker : public Component {
 public:
  int ticks = 0;
  Routine Run() {
    for (;;) {
      co_await Wait(0.1);
      ++ticks;
    }
  }
};

// One frame of a busy stage: 200 objects, 20 growing colliders among 60 node colliders, 50
// running tweens and 10 routines, drawn by the software renderer's collector.
void BM_FrameOfBusyWorld(benchmark::State& state) {
  HeadlessRuntime runtime;
  World& w = runtime.world();
  w.CreateObject("Camera")->AddComponent<Camera>()->orthographicSize = 8;
  for (int i = 0; i < 200; ++i) {
    GameObject* o = w.CreateObject("o" + std::to_string(i));
    o->SetPosition({static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 5, 0});
    o->AddComponent<ShapeRenderer>();
    if (i < 20) {
      o->AddComponent<SphereCollider>()->radius = 0.1f;
      o->AddComponent<Grower>();
    } else if (i < 80) {
      o->AddComponent<SphereCollider>()->radius = 0.11f;
    }
    if (i >= 100 && i < 150) tween::Move(*o, {0, 0, 0}, 1e6);
    if (i >= 150 && i < 160) {
      auto* t = o->AddComponent<Ticker>();
      t->StartRoutine(t->Run());
    }
  }
  runtime.StepFrames(2);
  for (auto _ : state) runtime.StepFrames(1);
}
BENCHMARK(BM_FrameOfBusyWorld)->Unit(benchmark::kMicrosecond);

// The shipped game on the headless backend at 1280 x 720, up to a scene's steady frames: the
// start scene, or a classic stage waiting for the player's release after its demonstration.
struct ShippedScene {
  HeadlessRuntime run{HeadlessRuntime::Options{.width = 1280, .height = 720}};

  explicit ShippedScene(const char* stage) {
    SetLogEcho(false);
    InstallServices(MakeHeadlessServices());
    run.world().LoadSceneNow(game::scenes::kLevelMain);
    run.StepFrames(2);
    if (stage) {
      game::ManagerGame::Instance()->LoadScene(stage);
      run.StepUntil([] { return game::ManagerGame::Instance()->GetGameStage() == game::GameStage::START; }, 60);
    }
    run.AdvanceSeconds(1);
  }
  ~ShippedScene() { SetLogEcho(true); }
};

// One frame of a shipped scene; with argument 1 also its picture from the software rasteriser,
// as a screenshot would take it (a frame like the last one is not drawn again).
void FrameOfScene(benchmark::State& state, const char* stage) {
  ShippedScene scene(stage);
  const bool drawn = state.range(0) != 0;
  long long pictures = 0;
  for (auto _ : state) {
    scene.run.StepFrames(1);
    if (drawn) pictures += !scene.run.renderer().LastFrame().empty();
  }
  state.counters["items"] = static_cast<double>(scene.run.world().GetSystem<RenderSystem>()->lastFrame().items.size());
  benchmark::DoNotOptimize(pictures);
}

void BM_SceneFrameOfStartScene(benchmark::State& state) { FrameOfScene(state, nullptr); }
BENCHMARK(BM_SceneFrameOfStartScene)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SceneFrameOfStage(benchmark::State& state) { FrameOfScene(state, "Level04bForest"); }
BENCHMARK(BM_SceneFrameOfStage)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
