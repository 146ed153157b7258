// The bridge, permissions, installed checks, the crash-report log, engine reports and the
// test-only control and drain entries.
#include "native/standin/standin_files.h"
#include "native/standin/standin_root.h"
#include "native/tavi/adapter_state.h"
#include "native/tavi/login_record.h"
#include "native/tavi/simulated_entries.h"

namespace tavi_standin {

void Run(Tag<EntryId::setBridge>, TaviBridge bridge) { AdapterState::Get().courier().SetBridge(bridge); }

// Permissions change nothing on the desktop.
void Run(Tag<EntryId::SetPermission>, tavi_int) {}

tavi_bool Run(Tag<EntryId::IsPlatformInstalled>, tavi_int platform) {
  const TaviControl control = AdapterState::Get().Control();
  const auto it = control.installed.find(platform);
  return it != control.installed.end() && it->second ? TAVI_TRUE : TAVI_FALSE;
}

void Run(Tag<EntryId::QuiloLog>, tavi_int level, tavi_text log) {
  Json line = {{"level", level}, {"log", log ? Json(log) : Json(nullptr)}};
  standin::AppendLine(standin::StandinRoot() / "crash" / "sdk_log.jsonl", line.dump());
}

// Accepted; nothing comes back.
void Run(Tag<EntryId::ReportEngineData>, tavi_text, tavi_text) {}

}  // namespace tavi_standin

namespace tavi_abi {

extern "C" TAVI_EXPORT tavi_bool TaviAdapterControl(const char* document) {
  try {
    return tavi_standin::AdapterState::Get().ReplaceControl(document) ? TAVI_TRUE : TAVI_FALSE;
  } catch (...) {
    return TAVI_FALSE;
  }
}

extern "C" TAVI_EXPORT tavi_int TaviAdapterDrain(void) {
  try {
    return tavi_standin::AdapterState::Get().courier().Drain();
  } catch (...) {
    return -1;
  }
}

}  // namespace tavi_abi
