#pragma once

namespace eng {

class InputSource;
class Mixer;
class RenderBackend;
class World;

// Adds the engine's systems in frame order: input, pointer hooks on colliders, UI events;
// triggers; tweens, animators; rendering, then the frame's sounds to the mixer. Any backend
// piece may be null (tools run without a mixer).
void InstallEngineSystems(World& world, InputSource* input, RenderBackend* renderer, Mixer* mixer);

}  // namespace eng
