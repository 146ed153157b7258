/*
 * Guards the announced objects and the callbacks with one mutex, and gives senders copies of both
 * so that they can call out after it is released.
 */
#include "native/devuvazido/platform_core.h"

namespace devuvazido_standin {

// Built on the first call, which C++ makes safe across threads.
PlatformCore& PlatformCore::Get() {
  static PlatformCore core;
  return core;
}

void PlatformCore::Add(std::uint64_t objectId, const char* typeName) {
  if (objectId == 0 || !typeName) return;
  std::lock_guard lock(mutex_);
  objects_[objectId] = typeName;
}

void PlatformCore::Remove(std::uint64_t objectId) {
  std::lock_guard lock(mutex_);
  objects_.erase(objectId);
}

bool PlatformCore::Address(const char* typeName, std::uint64_t& objectId, Callbacks& callbacks) {
  if (!typeName) return false;
  std::lock_guard lock(mutex_);
  // The map iterates in ascending id order, so the first match is the lowest id.
  for (const auto& [id, name] : objects_) {
    if (name == typeName) {
      objectId = id;
      callbacks = callbacks_;
      return true;
    }
  }
  return false;
}

}  // namespace devuvazido_standin
