#pragma once
#include "platform/render/draw_list.h"

namespace eng {

// Whether drawing `next` would show what `shown` shows: the same items of the same kinds, with
// the same texts, pictures and fonts, nothing moved, grown or thickened by a quarter of a pixel
// and no colour changed by a level of eight bits. A window may then keep the picture it has.
// Compared with the frame last drawn, slow motion is drawn in quarter-pixel steps, never lost.
bool LooksLike(const DrawList& shown, const DrawList& next);

}  // namespace eng
