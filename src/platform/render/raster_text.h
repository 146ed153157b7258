#pragma once
#include "platform/render/draw_list.h"
#include "platform/render/raster_canvas.h"

namespace eng {

class TextEngine;

// Draws the text's glyphs as the engine lays them out, blended in the text's colour. The window
// draws the same coverage, so screenshots show the words the player sees.
void FillText(RasterCanvas& canvas, const DrawText& text, TextEngine& engine);

}  // namespace eng
