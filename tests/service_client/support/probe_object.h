#pragma once
#include <string>
#include <vector>

#include "service_client/verdex_object.h"

namespace service_test {

// A bridged object with one handler of every callback shape, recording every call it gets as
// one line ("OnBuffer 3 bytes").
class ProbeObject : public Orin::VerdexObject {
 public:
  explicit ProbeObject(bool reflectible = true, bool ticked = false)
      : VerdexObject("Test.ProbeObject", reflectible, ticked) {}

  Orin::VerdexHandlerTable Handlers() const override;
  void OnUpdate(float deltaTime) override;
  void OnTimeOut() override { calls.push_back("OnTimeOut"); }
  void PerformVoidMethodWithId(std::int32_t methodId) override {
    calls.push_back("void method " + std::to_string(methodId));
  }
  void OnQuit() override { calls.push_back("OnQuit"); }
  void OnPause(bool paused) override { calls.push_back(paused ? "OnPause true" : "OnPause false"); }
  void OnStop() override { calls.push_back("OnStop"); }
  // Not in the table: no callback may reach it.
  void Unlisted(const Orin::Bytes&) { calls.push_back("Unlisted"); }

  std::vector<std::string> calls;
  std::vector<float> ticks;

 private:
  void OnText(const Orin::Text& text);
  void OnPointer(void* pointer);
  void OnValue(std::int32_t value);
  void OnResult(const Orin::Result& result);
  void OnBuffer(const Orin::Bytes& bytes);
  void OnValueBuffer(std::int32_t value, const Orin::Bytes& bytes);
  void OnResultBuffer(const Orin::Result& result, const Orin::Bytes& bytes);
  void Throws(const Orin::Bytes& bytes);
};

}  // namespace service_test
