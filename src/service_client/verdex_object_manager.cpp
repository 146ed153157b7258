/*
 * Keeps the objects that native code addresses by 64-bit id and passes native callbacks on to
 * them. An object enters through AddObject, which also announces it to the platform core; a
 * callback then looks up the id, picks the handler whose name and signature both match, and calls
 * it inside Guarded. A separate list drives the per-frame ticks through Pump, and OnStop parks
 * that list until OnResume. The registry and the lists hold raw pointers they do not own, so an
 * object must pass through Forget before its memory goes.
 */
#include "service_client/verdex_object_manager.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

#include "platform/log.h"
#include "service_client/orin_native.h"
#include "service_client/utf8_text.h"
#include "service_client/verdex_pump.h"

namespace Orin {
namespace {

// The platform core's own failures (an entry missing) are logged; the bridge goes on.
template <class Call>
void ToCore(const char* entry, const Call& call) {
  // Wrapping one native call at a time means a missing entry costs only that call: the
  // registrations or announcements after it still run.
  try {
    call();
  } catch (const std::exception& e) {
    eng::LogError(std::string("service platform core: ") + entry + ": " + e.what());
  }
}

// An exception leaving a C callback would end the process: each callback stops it here.
template <class Body>
void Guarded(const char* callback, const Body& body) {
  try {
    body();
  } catch (const std::exception& e) {
    eng::LogError(std::string("service callback ") + callback + " failed: " + e.what());
  } catch (...) {
    eng::LogError(std::string("service callback ") + callback + " failed");
  }
}

// The bytes are copied, so a handler may keep them after the native caller reuses its buffer. Null
// or a length of 0 or less gives an empty run; a negative length must not reach the pointer sum,
// where the end would lie before the start.
Bytes CopyRun(const std::uint8_t* buffer, std::int32_t len) {
  if (!buffer || len <= 0) return {};
  return Bytes(buffer, buffer + len);
}

// Compares addresses and never follows the pointer, so it also works for an object that is being
// destroyed.
void Erase(std::vector<VerdexObject*>& list, const VerdexObject* object) {
  list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

}  // namespace

VerdexObjectManager& VerdexObjectManager::Instance() {
  // Built once, on the first call. The pump check below runs on every call, because a call made
  // without a current world leaves the bridge unpumped and a later one has to try again.
  static VerdexObjectManager manager;
  VerdexPump::EnsureInCurrentWorld();
  return manager;
}

void VerdexObjectManager::UseNativeLibraries(std::shared_ptr<eng::NativeLibrary> orin,
                                             std::shared_ptr<eng::NativeLibrary> devuvazido) {
  // The libraries are switched first so that the registrations below reach the new ones. With no
  // bridge yet there is nothing to reconnect: its constructor will register the callbacks.
  native::UseLibraries(std::move(orin), std::move(devuvazido));
  if (!instance_) return;
  instance_->RegisterCallbacks();
  for (const auto& entry : instance_->dictObjectCollection)
    ToCore("addPlatformObject", [&] { native::addPlatformObject(entry.first, entry.second->TypeName().c_str()); });
}

VerdexObjectManager::VerdexObjectManager() {
  // Set before registering, so a callback raised during registration already finds the bridge. The
  // callbacks read this pointer rather than Instance(), which would re-enter the static's
  // initialisation here.
  instance_ = this;
  RegisterCallbacks();
}

// From here on the callbacks and Forget see null and do nothing, so objects that outlive the
// bridge can still end normally.
VerdexObjectManager::~VerdexObjectManager() { instance_ = nullptr; }

void VerdexObjectManager::RegisterCallbacks() {
  ToCore("setVerdexSendMessageCallback", [] { native::setVerdexSendMessageCallback(&onSendMessage); });
  ToCore("setVerdexSendStructCallback", [] { native::setVerdexSendStructCallback(&onSendStruct); });
  ToCore("setVerdexSendResultCallback", [] { native::setVerdexSendResultCallback(&onSendResult); });
  ToCore("setVerdexSendResultStructCallback",
         [] { native::setVerdexSendResultStructCallback(&onSendResultStruct); });
  ToCore("setVerdexSendBufferCallback", [] { native::setVerdexSendBufferCallback(&onSendBuffer); });
  ToCore("setVerdexSendResultBufferCallback",
         [] { native::setVerdexSendResultBufferCallback(&onSendResultBuffer); });
  ToCore("setVerdexSendResultStructBufferCallback",
         [] { native::setVerdexSendResultStructBufferCallback(&onSendResultStructBuffer); });
  ToCore("setVerdexSendVoidMethodCallback", [] { native::setVerdexSendVoidMethodCallback(&onSendVoidMethod); });
}

void VerdexObjectManager::AddObject(VerdexObject* object) {
  // The first object to claim an id keeps it; a second one with the same id is neither stored nor
  // announced.
  if (!object || dictObjectCollection.contains(object->ObjectId)) return;
  // Stored before the announcement, so a callback raised by that native call can already find the
  // object.
  dictObjectCollection.emplace(object->ObjectId, object);
  ToCore("addPlatformObject", [&] { native::addPlatformObject(object->ObjectId, object->TypeName().c_str()); });
}

void VerdexObjectManager::RemoveObject(VerdexObject* object) {
  if (!object) return;
  const auto it = dictObjectCollection.find(object->ObjectId);
  // The pointer must match as well as the id. If A holds id 7 and B, also 7, was ignored by
  // AddObject, removing B must leave A registered.
  if (it == dictObjectCollection.end() || it->second != object) return;
  dictObjectCollection.erase(it);
  ToCore("removePlatformObject", [&] { native::removePlatformObject(object->ObjectId); });
}

void VerdexObjectManager::ClearObjects() {
  // The registry is emptied before the first native call, so a callback raised by the loop finds
  // no object. The clear() is there because a moved-from map has no guaranteed content.
  const auto registered = std::move(dictObjectCollection);
  dictObjectCollection.clear();
  for (const auto& entry : registered)
    ToCore("removePlatformObject", [&] { native::removePlatformObject(entry.first); });
}

void VerdexObjectManager::AddAcceptUpdatedObject(VerdexObject* object) {
  // Refusing duplicates keeps an object from being ticked twice in one frame.
  if (!object || IsTicked(object)) return;
  acceptUpdatedObjectList.push_back(object);
}

void VerdexObjectManager::RemoveAcceptUpdatedObject(VerdexObject* object) { Erase(acceptUpdatedObjectList, object); }

void VerdexObjectManager::Pump(float deltaTime) {
  // Walks by index and rereads size(), since a Tick may add objects and reallocate the vector.
  // With three entries, an object added by the second one's Tick lands at index 3 and is ticked in
  // this same walk.
  for (std::size_t i = 0; i < acceptUpdatedObjectList.size(); ++i) {
    VerdexObject* object = acceptUpdatedObjectList[i];
    // Marked objects are only collected here, so the indices stay valid. One that marks itself
    // during its own Tick leaves the registry in this Pump, but the tick list only in the next.
    if (object->Removable) {
      removedUpdatableList.push_back(object);
    } else {
      object->Tick(deltaTime);
    }
  }
  for (VerdexObject* object : removedUpdatableList) RemoveAcceptUpdatedObject(object);
  removedUpdatableList.clear();
  // Collect first, remove after: RemoveObject erases from the map and would invalidate the
  // iterator of this loop.
  for (const auto& [id, object] : dictObjectCollection)
    if (object->Removable) removedReflectibleList.push_back(object);
  for (VerdexObject* object : removedReflectibleList) RemoveObject(object);
  removedReflectibleList.clear();
}

void VerdexObjectManager::OnQuit() {
  // Iterates over a copy, because an OnQuit may add or remove ticked objects. Objects parked by
  // OnStop are dropped below without an OnQuit call.
  for (VerdexObject* object : std::vector<VerdexObject*>(acceptUpdatedObjectList)) object->OnQuit();
  acceptUpdatedObjectList.clear();
  stoppedObjectList.clear();
  ClearObjects();
}

void VerdexObjectManager::OnPause(bool paused) {
  for (VerdexObject* object : std::vector<VerdexObject*>(acceptUpdatedObjectList)) object->OnPause(paused);
}

void VerdexObjectManager::OnStop() {
  for (VerdexObject* object : std::vector<VerdexObject*>(acceptUpdatedObjectList)) object->OnStop();
  // Appends rather than replaces, so a second OnStop before OnResume keeps the objects parked by
  // the first. The registry is untouched: parked objects still receive callbacks.
  stoppedObjectList.insert(stoppedObjectList.end(), acceptUpdatedObjectList.begin(), acceptUpdatedObjectList.end());
  acceptUpdatedObjectList.clear();
}

void VerdexObjectManager::OnResume() {
  // Takes the parked list over and leaves it empty for the next OnStop. AddAcceptUpdatedObject
  // skips an object that was added again while the bridge was stopped.
  const std::vector<VerdexObject*> stopped = std::move(stoppedObjectList);
  stoppedObjectList.clear();
  for (VerdexObject* object : stopped)
    if (!object->Removable) AddAcceptUpdatedObject(object);
}

VerdexObject* VerdexObjectManager::Find(std::uint64_t objectId) const {
  const auto it = dictObjectCollection.find(objectId);
  return it == dictObjectCollection.end() ? nullptr : it->second;
}

bool VerdexObjectManager::IsTicked(const VerdexObject* object) const {
  return std::find(acceptUpdatedObjectList.begin(), acceptUpdatedObjectList.end(), object) !=
         acceptUpdatedObjectList.end();
}

void VerdexObjectManager::Forget(VerdexObject* object) {
  // Uses the pointer, not Instance(), so an ending object never creates a bridge. The two
  // pending-removal lists are cleared as well, or Pump could follow a dangling pointer.
  // RemoveObject reads ObjectId, so the object must still be intact at this call.
  VerdexObjectManager* bridge = instance_;
  if (!bridge) return;
  Erase(bridge->acceptUpdatedObjectList, object);
  Erase(bridge->removedUpdatableList, object);
  Erase(bridge->removedReflectibleList, object);
  Erase(bridge->stoppedObjectList, object);
  bridge->RemoveObject(object);
}

// Sets `object` even when no handler is found, so callers must test the returned handler. A
// handler with the right name but another signature is passed over and the search goes on, so one
// name can serve several payload shapes.
template <class Shape>
Shape VerdexObjectManager::FindHandler(std::uint64_t objectId, const char* function, VerdexObject*& object) const {
  object = Find(objectId);
  // The null test on the name must precede the string_view, whose constructor reads up to the
  // terminator.
  if (!object || !function) return nullptr;
  const std::string_view name(function);
  for (const VerdexHandler& handler : object->Handlers())
    if (handler.name == name)
      if (const Shape* call = std::get_if<Shape>(&handler.call)) return *call;
  return nullptr;
}

void VerdexObjectManager::onSendMessage(std::uint64_t objectId, const char* function, const char* param) {
  Guarded("onSendMessage", [&] {
    VerdexObject* object = nullptr;
    const auto handler = instance_ ? instance_->FindHandler<VerdexHandler::Message>(objectId, function, object) : nullptr;
    if (!handler) return;
    // A null param reaches the handler as an absent text. Otherwise the text ends at the first
    // zero byte, as the native side passes no length.
    const Text text = param ? Text(DecodeUtf8({reinterpret_cast<const std::uint8_t*>(param), std::strlen(param)}))
                            : Text();
    handler(*object, text);
  });
}

void VerdexObjectManager::onSendStruct(std::uint64_t objectId, const char* function, void* param) {
  Guarded("onSendStruct", [&] {
    VerdexObject* object = nullptr;
    const auto handler = instance_ ? instance_->FindHandler<VerdexHandler::Struct>(objectId, function, object) : nullptr;
    // The raw pointer is handed on uncopied; only the handler knows what it points to.
    if (handler) handler(*object, param);
  });
}

void VerdexObjectManager::onSendResult(std::uint64_t objectId, const char* function, std::int32_t result) {
  Guarded("onSendResult", [&] {
    VerdexObject* object = nullptr;
    const auto handler =
        instance_ ? instance_->FindHandler<VerdexHandler::ResultValue>(objectId, function, object) : nullptr;
    if (handler) handler(*object, result);
  });
}

void VerdexObjectManager::onSendResultStruct(std::uint64_t objectId, const char* function,
                                             const std::uint8_t* resultBuffer, std::int32_t resultLen) {
  Guarded("onSendResultStruct", [&] {
    VerdexObject* object = nullptr;
    const auto handler =
        instance_ ? instance_->FindHandler<VerdexHandler::ResultStruct>(objectId, function, object) : nullptr;
    if (!handler) return;
    // A missing or empty result buffer still calls the handler, with Unknown, while bytes that
    // fail to decode drop the call. The length is tested before the cast, since -1 would become a
    // huge size.
    Result result(ErrorCode::Unknown);
    if (resultBuffer && resultLen >= 1 &&
        !result.Decode({resultBuffer, static_cast<std::size_t>(resultLen)}))
      return;
    handler(*object, result);
  });
}

void VerdexObjectManager::onSendBuffer(std::uint64_t objectId, const char* function, const std::uint8_t* buffer,
                                       std::int32_t len) {
  Guarded("onSendBuffer", [&] {
    VerdexObject* object = nullptr;
    const auto handler = instance_ ? instance_->FindHandler<VerdexHandler::Buffer>(objectId, function, object) : nullptr;
    if (handler) handler(*object, CopyRun(buffer, len));
  });
}

void VerdexObjectManager::onSendResultBuffer(std::uint64_t objectId, const char* function, std::int32_t result,
                                             const std::uint8_t* buffer, std::int32_t len) {
  Guarded("onSendResultBuffer", [&] {
    VerdexObject* object = nullptr;
    const auto handler =
        instance_ ? instance_->FindHandler<VerdexHandler::ResultBuffer>(objectId, function, object) : nullptr;
    if (handler) handler(*object, result, CopyRun(buffer, len));
  });
}

void VerdexObjectManager::onSendResultStructBuffer(std::uint64_t objectId, const char* function,
                                                   const std::uint8_t* resultBuffer, std::int32_t resultSize,
                                                   const std::uint8_t* buffer, std::int32_t len) {
  Guarded("onSendResultStructBuffer", [&] {
    VerdexObject* object = nullptr;
    const auto handler =
        instance_ ? instance_->FindHandler<VerdexHandler::ResultStructBuffer>(objectId, function, object) : nullptr;
    // Stricter than onSendResultStruct: without result bytes the handler is not called at all. The
    // payload may still be empty.
    if (!handler || !resultBuffer || resultSize < 1) return;
    Result result(ErrorCode::Unknown);
    if (!result.Decode({resultBuffer, static_cast<std::size_t>(resultSize)})) return;
    handler(*object, result, CopyRun(buffer, len));
  });
}

void VerdexObjectManager::onSendVoidMethod(std::uint64_t objectId, std::int32_t methodId) {
  Guarded("onSendVoidMethod", [&] {
    // Methods are chosen by number, so no handler lookup takes place; the object does its own
    // dispatch.
    if (VerdexObject* object = instance_ ? instance_->Find(objectId) : nullptr) object->PerformVoidMethodWithId(methodId);
  });
}

}  // namespace Orin
