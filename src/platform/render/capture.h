#pragma once
#include "platform/render/rgb_image.h"

namespace eng {

class RenderBackend;
class World;

// The world as the main camera sees it, rendered off screen at width x height (the screen size
// for a screenshot; another size lays the view out as a screen of that size would). Without a
// main camera the picture is black (logged); an unusable size gives an empty picture (logged).
RgbImage CaptureMainCamera(World& world, RenderBackend& backend, int width, int height);

// The same at the screen size through the world's own render backend; an empty picture
// (logged) when the world renders nowhere.
RgbImage CaptureScreen(World& world);

}  // namespace eng
