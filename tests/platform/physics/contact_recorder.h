#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/events.h"
#include "platform/object.h"
#include "platform/world.h"

namespace eng::test {

// One trigger hook as a component heard it.
struct HeardContact {
  std::string line;   // "<own object>.<enter|stay|exit> <other object>"
  double moment = 0;
  double soundStamp = 0;  // what a sound started in the hook would be stamped with
};

// Writes every trigger hook of its object to one shared log.
class ContactRecorder : public Component {
 public:
  static std::vector<HeardContact>& Log() {
    static std::vector<HeardContact> log;
    return log;
  }
  static std::vector<std::string> TakeLines() {
    std::vector<std::string> lines;
    for (auto& heard : Log()) lines.push_back(heard.line);
    Log().clear();
    return lines;
  }

  std::function<void(const Contact&)> onEnter;

  void OnTriggerEnter(const Contact& c) override {
    Record("enter", c);
    if (onEnter) onEnter(c);
  }
  void OnTriggerStay(const Contact& c) override { Record("stay", c); }
  void OnTriggerExit(const Contact& c) override { Record("exit", c); }

 private:
  void Record(const char* hook, const Contact& c) {
    Log().push_back({object().name() + "." + hook + " " + c.other->name(), c.moment, world().soundStampTime()});
  }
};

}  // namespace eng::test
