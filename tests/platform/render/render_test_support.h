#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/world.h"

namespace eng::test {

// Collects error and warning lines and keeps them off stderr.
class LogCapture {
 public:
  LogCapture() {
    id_ = AddLogListener([this](LogLevel level, std::string_view text) {
      if (level > LogLevel::Info) lines.emplace_back(text);
    });
    SetLogEcho(false);
  }
  ~LogCapture() {
    SetLogEcho(true);
    RemoveLogListener(id_);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines;

 private:
  int id_;
};

// A 200 x 100 screen and a main camera at the origin showing 10 pixels a world unit.
class CameraFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    savedScreen_ = Screen();
    Screen().width = 200;
    Screen().height = 100;
    camera = world.CreateObject("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->background = {0, 0, 0, 1};
  }
  void TearDown() override { Screen() = savedScreen_; }

  World world;
  Camera* camera = nullptr;

 private:
  ScreenInfo savedScreen_;
};

}  // namespace eng::test
