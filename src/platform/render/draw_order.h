#pragma once
#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"

namespace eng {

class Camera;
class World;

// Back to front: world before UI; in the world far (large z) before near; UI canvases by
// sorting order; ties by sequence.
bool DrawsBefore(const DrawKey& a, const DrawKey& b);

// The world's main camera when it is active, else nullptr.
Camera* MainCameraOf(const World& world);

// Every active drawable of the world, sorted, over the camera's background. The second form
// refills a list, keeping what it has allocated.
DrawList CollectDraws(const World& world, const Camera& camera);
void CollectDraws(const World& world, const Camera& camera, DrawList& out);

}  // namespace eng
