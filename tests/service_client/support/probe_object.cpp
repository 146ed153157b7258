/*
 * Records callbacks as readable lines in calls and frame times in ticks, so a test can compare
 * whole sequences. Handlers() publishes the private methods by name, and a method left out of that
 * table has no name to be reached by.
 */
#include "support/probe_object.h"

#include <array>
#include <stdexcept>

namespace service_test {
namespace {

// Gives the count, then each byte in decimal: {1, 2} becomes "2 bytes 1 2" and an empty buffer
// just "0 bytes".
std::string Run(const Orin::Bytes& bytes) {
  std::string text = std::to_string(bytes.size()) + " bytes";
  for (const std::uint8_t b : bytes) text += " " + std::to_string(b);
  return text;
}

}  // namespace

Orin::VerdexHandlerTable ProbeObject::Handlers() const {
  // The entries are bound to methods, not to an object, so one table serves all probes.
  static const std::array<Orin::VerdexHandler, 8> handlers{
      Orin::MakeHandler<&ProbeObject::OnText>("OnText"),
      Orin::MakeHandler<&ProbeObject::OnPointer>("OnPointer"),
      Orin::MakeHandler<&ProbeObject::OnValue>("OnValue"),
      Orin::MakeHandler<&ProbeObject::OnResult>("OnResult"),
      Orin::MakeHandler<&ProbeObject::OnBuffer>("OnBuffer"),
      Orin::MakeHandler<&ProbeObject::OnValueBuffer>("OnValueBuffer"),
      Orin::MakeHandler<&ProbeObject::OnResultBuffer>("OnResultBuffer"),
      Orin::MakeHandler<&ProbeObject::Throws>("Throws"),
  };
  return handlers;
}

void ProbeObject::OnUpdate(float deltaTime) { ticks.push_back(deltaTime); }
// "(none)" keeps an absent text apart from an empty one.
void ProbeObject::OnText(const Orin::Text& text) { calls.push_back("OnText " + text.value_or("(none)")); }
void ProbeObject::OnPointer(void* pointer) { calls.push_back(pointer ? "OnPointer set" : "OnPointer null"); }
void ProbeObject::OnValue(std::int32_t value) { calls.push_back("OnValue " + std::to_string(value)); }
void ProbeObject::OnResult(const Orin::Result& result) {
  calls.push_back("OnResult " + Orin::CodeText(result.ErrorCode));
}
void ProbeObject::OnBuffer(const Orin::Bytes& bytes) { calls.push_back("OnBuffer " + Run(bytes)); }
void ProbeObject::OnValueBuffer(std::int32_t value, const Orin::Bytes& bytes) {
  calls.push_back("OnValueBuffer " + std::to_string(value) + " " + Run(bytes));
}
void ProbeObject::OnResultBuffer(const Orin::Result& result, const Orin::Bytes& bytes) {
  calls.push_back("OnResultBuffer " + Orin::CodeText(result.ErrorCode) + " " + Run(bytes));
}
// Records nothing before it throws.
void ProbeObject::Throws(const Orin::Bytes&) { throw std::runtime_error("the handler broke"); }

}  // namespace service_test
