/*
 * Ties the bridge to the engine's frame loop and application events through one component that
 * forwards them to the manager.
 */
#include "service_client/verdex_pump.h"

#include "platform/object.h"
#include "platform/world.h"
#include "service_client/verdex_object_manager.h"

namespace Orin {

void VerdexPump::EnsureInCurrentWorld() {
  if (instance_) return;
  eng::World* world = eng::World::Current();
  // With no world yet, nothing is made, and the next Instance() call tries again.
  if (!world) return;
  eng::GameObject* holder = world->CreateObject("");
  holder->MarkSurviveLoads();
  instance_ = holder->AddComponent<VerdexPump>();
}

void VerdexPump::Step() { VerdexObjectManager::Instance().Pump(static_cast<float>(world().time().deltaTime)); }

void VerdexPump::OnApplicationQuit() { VerdexObjectManager::Instance().OnQuit(); }

void VerdexPump::OnApplicationPause(bool paused) { VerdexObjectManager::Instance().OnPause(paused); }

}  // namespace Orin
