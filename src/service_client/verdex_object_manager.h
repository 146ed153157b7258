#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "native/devuvazido/devuvazido.h"
#include "platform/native_library.h"
#include "service_client/verdex_object.h"

namespace Orin {

using VerdexSendMessageDelegate = VerdexSendMessageCallback;
using VerdexSendStructDelegate = VerdexSendStructCallback;
using VerdexSendResultDelegate = VerdexSendResultCallback;
using VerdexSendResultStructDelegate = VerdexSendResultStructCallback;
using VerdexSendBufferDelegate = VerdexSendBufferCallback;
using VerdexSendResultBufferDelegate = VerdexSendResultBufferCallback;
using VerdexSendResultStructBufferDelegate = VerdexSendResultStructBufferCallback;
using VerdexSendVoidMethodDelegate = VerdexSendVoidMethodCallback;

// The bridge between the native library and the objects it knows by id: the registry, the
// per-frame list, and the eight callbacks that turn (id, handler name, payload) into a call of
// that object's handler. It takes no lock: everything runs on the main thread, the callbacks
// during the library's update entry. A callback that reaches nothing ends without effect; none
// lets an exception out to its native caller.
class VerdexObjectManager {
 public:
  // The bridge, made on first use; making it registers the eight callbacks with the platform
  // core. Each call also makes sure the current world pumps it every frame, from a persistent
  // unnamed object (VerdexPump).
  static VerdexObjectManager& Instance();
  static bool Created() { return instance_ != nullptr; }
  // Serves the native libraries from these (tests serve them in-process) and connects an
  // existing bridge to them: callbacks registered again, every registered object announced.
  static void UseNativeLibraries(std::shared_ptr<eng::NativeLibrary> orin,
                                 std::shared_ptr<eng::NativeLibrary> devuvazido);

  ~VerdexObjectManager();
  VerdexObjectManager(const VerdexObjectManager&) = delete;
  VerdexObjectManager& operator=(const VerdexObjectManager&) = delete;

  // Registers and announces the object under its id; null or a known id is ignored.
  void AddObject(VerdexObject* object);
  // Takes the object out of the registry and announces it; null or unknown is ignored.
  void RemoveObject(VerdexObject* object);
  // Announces every registered object removed and empties the registry.
  void ClearObjects();
  void AddAcceptUpdatedObject(VerdexObject* object);
  void RemoveAcceptUpdatedObject(VerdexObject* object);

  // Once a frame: ticks the per-frame list (an object added meanwhile is reached in the same
  // walk), then drops the objects marked for removal from the list and the registry.
  void Pump(float deltaTime);
  // Application quit: OnQuit of each ticked object, the list emptied, then ClearObjects.
  void OnQuit();
  void OnPause(bool paused);
  // The bridge is disabled: OnStop of each ticked object and the list put aside, so nothing is
  // ticked. OnResume (enabled again) puts back those still alive and not marked.
  void OnStop();
  void OnResume();

  VerdexObject* Find(std::uint64_t objectId) const;
  bool IsTicked(const VerdexObject* object) const;

  // The callbacks the platform core calls.
  static void onSendMessage(std::uint64_t objectId, const char* function, const char* param);
  static void onSendStruct(std::uint64_t objectId, const char* function, void* param);
  static void onSendResult(std::uint64_t objectId, const char* function, std::int32_t result);
  static void onSendResultStruct(std::uint64_t objectId, const char* function, const std::uint8_t* resultBuffer,
                                 std::int32_t resultLen);
  static void onSendBuffer(std::uint64_t objectId, const char* function, const std::uint8_t* buffer,
                           std::int32_t len);
  static void onSendResultBuffer(std::uint64_t objectId, const char* function, std::int32_t result,
                                 const std::uint8_t* buffer, std::int32_t len);
  static void onSendResultStructBuffer(std::uint64_t objectId, const char* function,
                                       const std::uint8_t* resultBuffer, std::int32_t resultSize,
                                       const std::uint8_t* buffer, std::int32_t len);
  static void onSendVoidMethod(std::uint64_t objectId, std::int32_t methodId);

  // A bridged object that ends leaves the registry (announced) and every list at once.
  static void Forget(VerdexObject* object);

 private:
  VerdexObjectManager();
  void RegisterCallbacks();
  // The object's handler of that name and shape, or null.
  template <class Shape>
  Shape FindHandler(std::uint64_t objectId, const char* function, VerdexObject*& object) const;

  std::map<std::uint64_t, VerdexObject*> dictObjectCollection;
  std::vector<VerdexObject*> acceptUpdatedObjectList;
  std::vector<VerdexObject*> removedUpdatableList;
  std::vector<VerdexObject*> removedReflectibleList;
  std::vector<VerdexObject*> stoppedObjectList;

  static inline VerdexObjectManager* instance_ = nullptr;
};

}  // namespace Orin
