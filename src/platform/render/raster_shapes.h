#pragma once
#include "platform/render/draw_list.h"
#include "platform/render/raster_canvas.h"

namespace eng {

// A disk, ring or glow, possibly stretched into an ellipse (sprites fill their rect). Sizes in
// pixels; the ring lies inside the outer edge; softness 0 is a hard edge, 1 fades from the
// centre out.
struct RadialShape {
  Vec2 center;
  float radiusX = 0;
  float radiusY = 0;
  float ringWidth = 0;
  float softness = 0;
  Color color;
};

void FillRadial(RasterCanvas& canvas, const RadialShape& shape);
void FillCircle(RasterCanvas& canvas, const DrawCircle& circle);
// Round caps and joins; every pixel is blended once, so translucent joints do not darken.
void FillPolyline(RasterCanvas& canvas, const DrawLine& line);
// A rect with rounded corners; `rimWidth` > 0 draws only a band of that width inside the edge.
void FillRoundedRect(RasterCanvas& canvas, Vec2 min, Vec2 max, float cornerRadius, Color color, float rimWidth = 0);

}  // namespace eng
