#pragma once
#include <chrono>
#include <mutex>
#include <optional>
#include <string>

#include "native/tavi/courier.h"
#include "native/tavi/tavi_control.h"

namespace tavi_standin {

// What the library keeps for the process: its control document and its worker. Everything
// else (the login record, shares, the crash log) lives in files under the stand-in root.
class AdapterState {
 public:
  static AdapterState& Get();

  // The control in force; read from the root's control document at first use.
  TaviControl Control();
  // A control document's text, or null to read the root's file again. False when refused.
  bool ReplaceControl(const char* document);

  // Queues one answer, delivered after the control's latency plus `extra`.
  void Answer(std::string message, std::chrono::milliseconds extra = std::chrono::milliseconds(0));
  Courier& courier() { return courier_; }

 private:
  AdapterState() = default;
  bool ReloadLocked(const char* document);

  std::mutex mutex_;
  std::optional<TaviControl> control_;
  Courier courier_;
};

}  // namespace tavi_standin
