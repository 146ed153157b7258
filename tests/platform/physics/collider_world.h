/*
 * Builds a world that detects trigger contacts and fills it with colliders whose objects carry a
 * ContactRecorder. Frame runs the world once and hands back the hook lines of that frame, while
 * the same hooks with their times stay readable until the next call.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "contact_recorder.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/trigger_system.h"
#include "platform/world.h"

namespace eng::test {

using Lines = std::vector<std::string>;

// A world with trigger detection and helpers that build recorded colliders; one per table row.
struct ColliderWorld {
  ColliderWorld() {
    // The recorder's log is static and shared between worlds, so it is emptied at both ends of
    // this one's life.
    ContactRecorder::Log().clear();
    world.AddSystem(std::make_unique<TriggerSystem>());
  }
  ~ColliderWorld() { ContactRecorder::Log().clear(); }

  GameObject* Body(const std::string& name, Vec3 at, GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent);
    o->SetPosition(at);
    o->AddComponent<ContactRecorder>();
    return o;
  }
  SphereCollider* Sphere(const std::string& name, Vec3 at, float radius = 0.5f, GameObject* parent = nullptr) {
    auto* c = Body(name, at, parent)->AddComponent<SphereCollider>();
    c->radius = radius;
    return c;
  }
  CapsuleCollider* Capsule(const std::string& name, Vec3 at, float radius, float height, int direction) {
    auto* c = Body(name, at)->AddComponent<CapsuleCollider>();
    c->radius = radius;
    c->height = height;
    c->direction = direction;
    return c;
  }
  // Runs a frame; `heard` keeps its hooks with their moments.
  Lines Frame(double dt = 1.0 / 60) {
    world.RunFrame(dt);
    // Must be copied before TakeLines, which empties the log.
    heard = ContactRecorder::Log();
    return ContactRecorder::TakeLines();
  }

  World world;
  std::vector<HeardContact> heard;
};

}  // namespace eng::test
