// The library's exported entries, made from the one list of signatures: each hands its
// arguments to the matching Run overload (simulated_entries.h) or to the logging no-op.
#include <cstdio>

#include "native/tavi/simulated_entries.h"

namespace tavi_standin {
namespace {

// No exception may cross the C boundary.
template <class Result>
Result Failed(const char* entry) {
  LogEntryLine(entry, "failed inside the stand-in");
  return Result();
}

}  // namespace

void LogEntryLine(const char* entry, const char* what) { std::fprintf(stderr, "[TaviAdapter] %s %s\n", entry, what); }

}  // namespace tavi_standin

namespace tavi_abi {

#define TAVI_DEFINE_ENTRY(result, name, params, ...)                                            \
  extern "C" TAVI_EXPORT result name params {                                                   \
    try {                                                                                       \
      return tavi_standin::Run(tavi_standin::Tag<EntryId::name> {} __VA_OPT__(, ) __VA_ARGS__); \
    } catch (...) {                                                                             \
      return tavi_standin::Failed<result>(#name);                                               \
    }                                                                                           \
  }
TAVI_ADAPTER_ENTRIES(TAVI_DEFINE_ENTRY)
#undef TAVI_DEFINE_ENTRY

}  // namespace tavi_abi
