#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "native/devuvazido/devuvazido.h"

namespace devuvazido_standin {

// What the core keeps for the process: the game's callbacks and the objects it announced. It
// calls back only on the calling thread and never while holding its lock, so a handler may
// call straight back into either library.
class PlatformCore {
 public:
  static PlatformCore& Get();

  struct Callbacks {
    VerdexSendMessageCallback message = nullptr;
    VerdexSendStructCallback structure = nullptr;
    VerdexSendResultCallback result = nullptr;
    VerdexSendResultStructCallback resultStruct = nullptr;
    VerdexSendBufferCallback buffer = nullptr;
    VerdexSendResultBufferCallback resultBuffer = nullptr;
    VerdexSendResultStructBufferCallback resultStructBuffer = nullptr;
    VerdexSendVoidMethodCallback voidMethod = nullptr;
  };

  // Replaces one callback.
  template <class Member, class Callback>
  void Set(Member Callbacks::*slot, Callback callback) {
    std::lock_guard lock(mutex_);
    callbacks_.*slot = callback;
  }
  void Add(std::uint64_t objectId, const char* typeName);
  void Remove(std::uint64_t objectId);

  // The announced object of the type with the lowest id, and the callbacks in force; false when
  // there is none.
  bool Address(const char* typeName, std::uint64_t& objectId, Callbacks& callbacks);

 private:
  PlatformCore() = default;

  std::mutex mutex_;
  Callbacks callbacks_;
  std::map<std::uint64_t, std::string> objects_;
};

}  // namespace devuvazido_standin
