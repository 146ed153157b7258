/*
 * Records which hooks run and in what order. Each Recorder hook builds a line from its label, or
 * its object's name when the label is empty, and appends it to one static list that all recorders
 * share and nothing here clears.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/world.h"

namespace eng::test {

// Every hook of this component appends "<object>.<hook>" to one shared log.
struct HookLog {
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }
};

class Recorder : public Component {
 public:
  std::string label;  // defaults to the object's name
  int steps = 0;

  std::string Who() const { return label.empty() ? object().name() : label; }
  void Log(const char* hook) { HookLog::Lines().push_back(Who() + "." + hook); }
  std::string sceneAtCreate;
  void OnCreate() override;
  void OnActivated() override { Log("activate"); }
  void OnFirstFrame() override { Log("first"); }
  void Step() override {
    ++steps;
    Log("step");
  }
  void OnDestroyed() override { Log("destroyed"); }
  void Ping() { Log("ping"); }
};

inline void Recorder::OnCreate() {
  // Copied at creation, so a later scene change leaves it alone.
  sceneAtCreate = world().currentSceneName();
  Log("create");
}

}  // namespace eng::test
