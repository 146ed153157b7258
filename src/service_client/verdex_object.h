#pragma once
#include <cstdint>
#include <string>

#include "service_client/verdex_handler.h"

namespace Orin {

// An object the native library knows by id. A registered (reflectible) object gets the next id
// (1, 2, 3 ... in creation order) and is announced to the platform core with its type name; a
// ticked (accept-updated) one is ticked by the bridge every frame. Registration happens once,
// in the constructor. An object that is destroyed leaves the bridge at once.
class VerdexObject {
 public:
  VerdexObject(std::string typeName, bool reflectible = true, bool acceptUpdated = false);
  virtual ~VerdexObject();
  VerdexObject(const VerdexObject&) = delete;
  VerdexObject& operator=(const VerdexObject&) = delete;

  std::uint64_t ObjectId = 0;
  bool AcceptUpdated = false;
  bool Reflectible = true;
  // A one-shot timer counted down by the tick; 0 or less is no timer.
  float UpdateTimeLeft = -1.0f;
  // Marked for removal: the next pump takes it out of the bridge.
  bool Removable = false;

  // The full class name announced to the core, "Orin.OrinClientImpl".
  const std::string& TypeName() const { return typeName_; }
  // The methods native callbacks may reach.
  virtual VerdexHandlerTable Handlers() const { return {}; }

  virtual void OnUpdate(float) {}
  virtual void OnTimeOut() {}
  virtual void PerformVoidMethodWithId(std::int32_t) {}
  virtual void OnQuit() {}
  virtual void OnPause(bool) {}
  virtual void OnStop() {}

  // The pump's per-frame call: OnUpdate, then the timer (OnTimeOut once when it runs out).
  void Tick(float deltaTime);
  // Marks the object; it leaves the bridge at the next pump.
  void Destroy() { Removable = true; }

 private:
  void init();
  std::string typeName_;
};

}  // namespace Orin
