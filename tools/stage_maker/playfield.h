#pragma once
#include "platform/math.h"

namespace stage_maker {

// The part of the view where a node or an answer point may lie: inside the view by a margin
// and clear of the two top corner zones where a press never arms the ripple (the HUD's
// buttons sit there).
struct Playfield {
  eng::Vec2 topRight;  // the view's top-right corner in world units; the view is centred on 0

  bool InCornerZone(eng::Vec2 p, float margin) const;
  bool Holds(eng::Vec2 p, float margin) const;
};

}  // namespace stage_maker
