/*
 * Gives bridge objects their ids, registers them on construction, removes them on destruction and
 * runs their timers.
 */
#include "service_client/verdex_object.h"

#include "service_client/verdex_object_manager.h"

namespace Orin {
namespace {

std::uint64_t g_nextId = 1;

}  // namespace

VerdexObject::VerdexObject(std::string typeName, bool reflectible, bool acceptUpdated)
    : AcceptUpdated(acceptUpdated), Reflectible(reflectible), typeName_(std::move(typeName)) {
  init();
}

VerdexObject::~VerdexObject() { VerdexObjectManager::Forget(this); }

void VerdexObject::init() {
  if (Reflectible) {
    ObjectId = g_nextId++;
    // After wrap-around 0 is skipped, since it marks an unregistered object.
    if (g_nextId == 0) g_nextId = 1;
    VerdexObjectManager::Instance().AddObject(this);
  }
  if (AcceptUpdated) VerdexObjectManager::Instance().AddAcceptUpdatedObject(this);
}

void VerdexObject::Tick(float deltaTime) {
  OnUpdate(deltaTime);
  // With 0.05 left, a tick of 0.1 gives -0.05 and fires once; later ticks skip it.
  if (UpdateTimeLeft > 0) {
    UpdateTimeLeft -= deltaTime;
    if (UpdateTimeLeft <= 0) OnTimeOut();
  }
}

}  // namespace Orin
