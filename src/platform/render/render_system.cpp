/*
 * Advances the particle systems before the draws are collected, so a frame shows particles at this
 * frame's time, and leaves the finished list in last_ whether or not a backend is set to take it.
 */
#include "platform/render/render_system.h"

#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/draw_order.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_backend.h"
#include "platform/world.h"

namespace eng {

void RenderSystem::Render(World& world) {
  for (ParticleSystem* particles : world.FindAllOf<ParticleSystem>()) particles->Simulate(world.time().deltaTime);
  Camera* camera = MainCameraOf(world);
  if (camera) {
    CollectDraws(world, *camera, last_);
    reportedNoCamera_ = false;
  } else {
    last_ = DrawList{};
    if (!reportedNoCamera_) LogWarning("render: no active main camera; nothing is drawn");
    reportedNoCamera_ = true;
  }
  if (backend_) backend_->Present(last_);
}

}  // namespace eng
