#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/object.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_frame.h"
#include "platform/world.h"
#include "support/memory_data.h"
#include "ui/scripted_pointer.h"

namespace eng::test {

// A world with input and UI events, a 1920x1080 screen and helpers to load a UI scene and
// press on it.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedScreen_ = Screen();
    Screen() = ScreenInfo{1920, 1080, 1};
    data.Install(world);
    world.AddSystem(std::make_unique<Input>()).SetSource(&pointer);
    events = &world.AddSystem(std::make_unique<UiEventSystem>(world));
  }
  void TearDown() override { Screen() = savedScreen_; }

  // Each load is a new scene: parsed scenes are cached by name.
  void Load(const std::string& objectsJson) {
    std::string name = "Ui" + std::to_string(++loads_);
    data.Scene(name, objectsJson);
    ASSERT_TRUE(world.LoadSceneNow(name));
  }
  GameObject& At(const std::string& path) {
    GameObject* o = world.FindPath(path);
    if (!o) ADD_FAILURE() << "no object at " << path;
    return o ? *o : *world.CreateObject("missing " + path);
  }
  Vec2 CentreOf(const std::string& path) {
    auto box = ScreenRectOf(At(path));
    if (!box) ADD_FAILURE() << path << " is in no UI tree";
    return box ? box->Center() : Vec2{};
  }

  void Frame() { world.RunFrame(1.0 / 60); }
  void Tap(Vec2 at) {
    pointer.Press(at);
    Frame();
    pointer.Release();
    Frame();
  }
  // Press, then move to `to` over `steps` frames, then release.
  void Drag(Vec2 from, Vec2 to, int steps) {
    pointer.Press(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      pointer.MoveTo(from + (to - from) * t);
      Frame();
    }
    pointer.Release();
    Frame();
  }

  World world;
  MemoryData data;
  ScriptedPointer pointer;
  UiEventSystem* events = nullptr;

 private:
  ScreenInfo savedScreen_;
  int loads_ = 0;
};

}  // namespace eng::test
