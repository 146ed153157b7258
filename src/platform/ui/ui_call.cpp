/*
 * Reads method calls from data and runs them later by name. Reading demands a target with a
 * component that has the method, so a wrong name is reported at once. Running checks again, since
 * the target may be gone or its components changed by then.
 */
#include "platform/ui/ui_call.h"

#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/world.h"

namespace eng {
namespace {

bool AnyComponentHas(const GameObject& object, const std::string& method) {
  for (auto& c : object.components())
    if (c->type().FindMethod(method)) return true;
  return false;
}

}  // namespace

bool ReadField(const FieldJson& v, UiCall& out, const FieldContext& ctx, std::string& error) {
  if (!v.is_object() || v.size() != 2 || !v.contains("target") || !v.contains("method")) {
    error = "expected {\"target\": path, \"method\": name}";
    return false;
  }
  // Filled aside so that a failed read leaves out unchanged.
  UiCall call;
  if (!ReadField(v["target"], call.target, ctx, error) || !ReadField(v["method"], call.method, ctx, error)) return false;
  if (!call.target) {
    error = "a call needs a target";
    return false;
  }
  if (!AnyComponentHas(*call.target, call.method)) {
    error = "no component on " + call.target->name() + " has a method " + call.method;
    return false;
  }
  out = std::move(call);
  return true;
}

// The list is taken by value, so a called method may change the one it came from without
// disturbing this loop.
void RunUiCalls(std::vector<UiCall> calls, std::string_view owner) {
  for (const UiCall& call : calls) {
    GameObject* target = call.target.get();
    // A target that no longer resolves is skipped without a log entry.
    if (!target) continue;
    if (!World::SendMessage(*target, call.method))
      LogError(std::string(owner) + ": no component on " + target->name() + " has a method " + call.method);
  }
}

}  // namespace eng
