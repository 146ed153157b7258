/*
 * Turns the pointer's state in a frame into press, drag and release hooks. PollInput picks an
 * object on the press and keeps it in pressed_; later hooks go to that object without another
 * pick, until a release clears it.
 */
#include "platform/physics/pointer_dispatch.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/each_component.h"
#include "platform/render/camera.h"
#include "platform/world.h"

namespace eng {
namespace {

Vec3 ScreenToWorld(Vec2 screen) {
  if (const Camera* camera = Camera::Main()) return camera->ScreenToWorld(screen);
  // Without a main camera, screen units serve as world units.
  return {screen.x, screen.y, 0};
}

}  // namespace

GameObject* PointerDispatch::PickAt(World& world, Vec3 point) {
  Collider* best = nullptr;
  double bestZ = 0;
  for (Collider* c : world.FindAllOf<Collider>()) {
    if (!c->enabled || c->object().destroyRequested()) continue;
    physics::Shape shape = c->WorldShape();
    if (!shape.IsFinite() || !physics::CoversXY(shape, point.x, point.y)) continue;
    double z = shape.Centre().z;
    // Strictly less, so the first collider found keeps a tie.
    if (!best || z < bestZ) {
      best = c;
      bestZ = z;
    }
  }
  return best ? &best->object() : nullptr;
}

void PointerDispatch::Send(Hook hook, const PointerEvent& event) const {
  // Looked up at every send, as an earlier hook may have destroyed the object or made it inactive.
  GameObject* target = pressed_.get();
  if (!target || !target->activeInHierarchy()) return;
  physics::ForEachComponent(*target, [&](Component& c) {
    switch (hook) {
      case Hook::Press: c.OnPress(event); break;
      case Hook::Drag: c.OnDrag(event); break;
      case Hook::Release: c.OnRelease(event); break;
    }
  });
}

void PointerDispatch::PollInput(World& world) {
  const Input* input = Input::Of(world);
  if (!input) return;
  PointerEvent event{input->PointerPosition(), ScreenToWorld(input->PointerPosition())};
  bool down = input->PointerDown(), up = input->PointerUp(), held = input->PointerHeld();
  if (down) {
    // Let go and pressed again within one frame: the old press ends first.
    if (up && held) Send(Hook::Release, event);
    // A miss stores null, and Send then does nothing until a later press hits.
    pressed_ = PickAt(world, event.world);
    Send(Hook::Press, event);
    // A tap shorter than a frame.
    if (up && !held) {
      Send(Hook::Release, event);
      pressed_.reset();
    }
  } else if (up) {
    Send(Hook::Release, event);
    // Cleared even if the object was inactive and heard nothing.
    pressed_.reset();
  } else if (held) {
    Send(Hook::Drag, event);
  }
}

}  // namespace eng
