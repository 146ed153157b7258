/*
 * Holds the process's single control and courier, and feeds the first into the second. A control
 * is parsed completely before it replaces control_ under mutex_, so a refused document changes
 * nothing. Answer reads the latency for each message, which means that a new control affects later
 * answers and not those already queued.
 */
#include "native/tavi/adapter_state.h"

#include <cstdio>

#include "native/standin/standin_root.h"

namespace tavi_standin {

AdapterState& AdapterState::Get() {
  static AdapterState state;
  return state;
}

TaviControl AdapterState::Control() {
  std::lock_guard lock(mutex_);
  // After a refused first read the default control is kept, so later calls do not read the file
  // again.
  if (!control_ && !ReloadLocked(nullptr)) control_ = TaviControl();
  return *control_;
}

bool AdapterState::ReplaceControl(const char* document) {
  std::lock_guard lock(mutex_);
  return ReloadLocked(document);
}

bool AdapterState::ReloadLocked(const char* document) {
  std::string error;
  std::optional<standin::ControlDocument> parsed =
      document ? standin::ControlDocument::FromText(document, error)
               : standin::ControlDocument::Load(standin::ControlDocumentPath(), error);
  std::optional<TaviControl> control = parsed ? ReadTaviControl(*parsed, error) : std::nullopt;
  if (!control) {
    std::fprintf(stderr, "[TaviAdapter] control document refused: %s\n", error.c_str());
    return false;
  }
  control_ = std::move(control);
  return true;
}

void AdapterState::Answer(std::string message, std::chrono::milliseconds extra) {
  const std::chrono::milliseconds latency(Control().latencyMs);
  courier_.Post(std::move(message), latency + extra);
}

}  // namespace tavi_standin
