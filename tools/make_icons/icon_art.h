#pragma once
#include <string>
#include <vector>

#include "platform/render/rgba_image.h"

namespace icons {

struct Icon {
  std::string name;  // data/sprites/<name>.png
  eng::RgbaImage picture;
};

// Every icon of the game's screens, drawn at `side` pixels. The button glyphs and stars are
// white so screens tint them; the language marks carry their own colours.
std::vector<Icon> DrawIcons(int side);

}  // namespace icons
