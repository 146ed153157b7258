/*
 * Places particle objects once, on their first frame, from the main camera's position and view
 * corner. Each placement starts from the object's own position, so the axes it does not compute
 * keep their authored values; the star field is the exception and resets all three. Without a main
 * camera the camera-based ones leave the object where it was.
 */
#include "ui/chapter_emitters.h"

#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/render/camera.h"

namespace game {

void ParticleManage::OnFirstFrame() {
  const eng::Camera* camera = eng::Camera::Main();
  if (!camera) return;
  tempx = object().position();
  // A view size of 5 puts the object at the camera's x; size 7 puts it 2 units to the left, size 4
  // puts it 1 unit to the right.
  tempx.x = camera->object().position().x - (camera->orthographicSize - 5);
  object().SetPosition(tempx);
}

void AllSnowParticles::OnFirstFrame() {
  const eng::Camera* camera = eng::Camera::Main();
  if (!camera) return;
  snowPosition = camera->ViewTopRight();
  temppo = object().position();
  temppo.x = camera->object().position().x + 6;
  temppo.y = snowPosition.y + 6;
  object().SetPosition(temppo);
}

void AllStarParticles::OnFirstFrame() {
  position = {};
  object().SetPosition(position);
}

void StarParticle::OnFirstFrame() { ps = object().GetComponent<eng::ParticleSystem>(); }

void WaterParticles::OnFirstFrame() {
  const eng::Camera* camera = eng::Camera::Main();
  if (!camera) return;
  position = object().position();
  // The left edge is taken as the mirror of the right one, which relies on a view centred on x =
  // 0: a corner at 9 gives -11.
  position.x = -(camera->ViewTopRight().x + 2);
  object().SetPosition(position);
}

RS_REGISTER_COMPONENT(ParticleManage, "ParticleManage") {}
RS_REGISTER_COMPONENT(AllSnowParticles, "AllSnowParticles") {}
RS_REGISTER_COMPONENT(AllStarParticles, "AllStarParticles") {}
RS_REGISTER_COMPONENT(StarParticle, "StarParticle") {}
RS_REGISTER_COMPONENT(WaterParticles, "WaterParticles") {}

}  // namespace game
