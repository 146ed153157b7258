#pragma once
#include "platform/render/draw_list.h"
#include "platform/render/raster_canvas.h"
#include "platform/render/rgba_image.h"

namespace eng {

// Stretches the picture over the rect as a GPU draws a textured quad: every pixel whose centre
// lies in the rect samples the picture bilinearly (edges clamped, straight alpha), multiplied by
// the rect's colour.
void FillPicture(RasterCanvas& canvas, const DrawRect& rect, const RgbaImage& picture);

}  // namespace eng
