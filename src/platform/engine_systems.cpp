/*
 * Adds the engine's systems to a world in a fixed order and hands the input source, mixer and
 * renderer on as given, null included.
 */
#include "platform/engine_systems.h"

#include <memory>

#include "platform/anim/animator_system.h"
#include "platform/anim/tween_system.h"
#include "platform/input/input.h"
#include "platform/physics/pointer_dispatch.h"
#include "platform/physics/trigger_system.h"
#include "platform/render/render_system.h"
#include "platform/sound/sound_system.h"
#include "platform/ui/ui_event_system.h"
#include "platform/world.h"

namespace eng {

void InstallEngineSystems(World& world, InputSource* input, RenderBackend* renderer, Mixer* mixer) {
  // The order of these calls matters: input precedes the pointer and UI systems, and tweens and
  // animators precede the renderer, so a picture shows the motion of its own frame.
  world.AddSystem(std::make_unique<Input>()).SetSource(input);
  world.AddSystem(std::make_unique<PointerDispatch>());
  world.AddSystem(std::make_unique<UiEventSystem>(world));
  world.AddSystem(std::make_unique<TriggerSystem>());
  world.AddSystem(std::make_unique<TweenSystem>());
  world.AddSystem(std::make_unique<AnimatorSystem>());
  // Sounds are handed over before the picture is presented, so waiting for the display never
  // delays them.
  world.AddSystem(std::make_unique<SoundSystem>(mixer));
  world.AddSystem(std::make_unique<RenderSystem>(renderer));
}

}  // namespace eng
