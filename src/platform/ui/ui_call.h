#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/field_io.h"
#include "platform/handle.h"

namespace eng {

// A call written in data, {"target": "Path/In/This/File", "method": "Name"}: the registered
// method of that name on every component of the target that has one. Only names from the
// component types' fixed tables can run, so data never chooses arbitrary code.
struct UiCall {
  ObjectRef target;
  std::string method;
};

// Refuses a call whose target has no component with the method, so bad data fails its load.
bool ReadField(const FieldJson& v, UiCall& out, const FieldContext& ctx, std::string& error);

// Runs the calls in order. A target that is gone is skipped; `owner` names the caller in the
// log line of a call that no component answers. Takes a copy: a call may edit the list.
void RunUiCalls(std::vector<UiCall> calls, std::string_view owner);

}  // namespace eng
