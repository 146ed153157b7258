#include <benchmark/benchmark.h>

#include "platform/anim/tweens.h"
#include "platform/headless/headless_runtime.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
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

}  // namespace
